/*
 * Loads XML descriptions and extracts finite numbers from them, throwing on bad input. Text goes
 * from readTextFile to parse, and the number readers then work on nodes of the resulting document,
 * which must stay alive meanwhile.
 */
#include "runtime/display/XmlResource.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "runtime/base/Error.h"

namespace rt::xmlresource {

std::string readTextFile(const std::string& path, const std::string& what) {
    // Opening at the end lets tellg give the size; binary mode keeps it equal to the bytes read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw IOError("Cannot open " + what + " file " + path);
    std::string bytes(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in) throw IOError("Cannot read " + what + " file " + path);
    return bytes;
}

pugi::xml_document parse(const std::string& xml, const std::string& what, const std::string& source,
                         const char* rootName) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        throw Error("Malformed " + what + " " + source + ": " + parsed.description() + " at offset " +
                    std::to_string(parsed.offset));
    }
    if (!doc.child(rootName)) throw Error("Malformed " + what + " " + source + ": no " + rootName + " element");
    return doc;
}

std::optional<double> numberAttribute(const pugi::xml_node& node, const char* name, const std::string& where) {
    const pugi::xml_attribute attr = node.attribute(name);
    if (!attr) return std::nullopt;
    const char* text = attr.value();
    char* end = nullptr;
    // strtod leaves errno alone on success, so an old ERANGE would otherwise reject a good number.
    errno = 0;
    const double v = std::strtod(text, &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    // "12 " passes, "12px" stops at the p, "1e999" overflows with ERANGE, and "inf" fails
    // isfinite.
    if (end == text || !end || *end != '\0' || errno == ERANGE || !std::isfinite(v))
        throw Error(where + ": attribute " + name + " is not a number (\"" + text + "\")");
    return v;
}

double requiredNumber(const pugi::xml_node& node, const char* name, const std::string& where) {
    const auto v = numberAttribute(node, name, where);
    if (!v) throw Error(where + ": attribute " + name + " is missing");
    return *v;
}

}  // namespace rt::xmlresource
