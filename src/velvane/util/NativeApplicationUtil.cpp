/*
 * Extracts the version text from an application descriptor by parsing its XML and comparing
 * elements by local name and resolved namespace, so the prefix a document happens to use does not
 * matter. Unparseable XML, a missing root and the lack of a matching child all end in the same
 * NOT_FOUND text, so a caller can tell failure only by comparing strings.
 */
#include "velvane/util/NativeApplicationUtil.h"

#include <pugixml.hpp>

#include <string_view>

#include "runtime/app/ApplicationDescriptor.h"

namespace velvane {

namespace {

constexpr const char* NOT_FOUND = "versionNumberを取得できません";

std::string_view prefixOf(std::string_view qualifiedName) {
    const size_t colon = qualifiedName.find(':');
    return colon == std::string_view::npos ? std::string_view() : qualifiedName.substr(0, colon);
}

std::string_view localNameOf(std::string_view qualifiedName) {
    const size_t colon = qualifiedName.find(':');
    return colon == std::string_view::npos ? qualifiedName : qualifiedName.substr(colon + 1);
}

// The namespace URI an element's prefix is bound to, looked up through its ancestors.
std::string namespaceOf(const pugi::xml_node& element) {
    // For "a:item" the attribute sought is "xmlns:a", for "item" plain "xmlns". The nearest
    // element declaring it wins, and the walk ends at the document node.
    const std::string_view prefix = prefixOf(element.name());
    const std::string attribute = prefix.empty() ? "xmlns" : "xmlns:" + std::string(prefix);
    for (pugi::xml_node n = element; n && n.type() == pugi::node_element; n = n.parent())
        if (const pugi::xml_attribute a = n.attribute(attribute.c_str())) return a.value();
    return "";
}

}  // namespace

std::string NativeApplicationUtil::versionNumber() { return versionNumberOf(rt::ApplicationDescriptor::xml()); }

std::string NativeApplicationUtil::versionNumberOf(const std::string& descriptorXml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(descriptorXml.data(), descriptorXml.size())) return NOT_FOUND;
    const pugi::xml_node root = doc.document_element();
    if (!root) return NOT_FOUND;
    const std::string rootNamespace = namespaceOf(root);
    for (const pugi::xml_node& child : root.children()) {
        if (child.type() != pugi::node_element || localNameOf(child.name()) != "versionNumber") continue;
        if (namespaceOf(child) != rootNamespace) continue;
        // An empty element gives "", which is not the NOT_FOUND text.
        return child.text().get();
    }
    return NOT_FOUND;
}

}  // namespace velvane
