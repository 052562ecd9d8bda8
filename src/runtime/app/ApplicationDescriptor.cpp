/*
 * Builds the descriptor XML from the class's constants on each call, unless a test has stored a
 * replacement text.
 */
#include "runtime/app/ApplicationDescriptor.h"

namespace rt {

namespace {
// The function-local static is created on first use, and returning a reference lets the setter
// replace it.
std::optional<std::string>& overridden() {
    static std::optional<std::string> xml;
    return xml;
}
}  // namespace

std::string ApplicationDescriptor::xml() {
    if (overridden()) return *overridden();
    return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<application xmlns=\"") + NAMESPACE +
           "\">\n  <id>purrloft</id>\n  <filename>purrloft</filename>\n  <versionNumber>" + VERSION_NUMBER +
           "</versionNumber>\n</application>\n";
}

void ApplicationDescriptor::setXmlForTest(std::optional<std::string> xml) { overridden() = std::move(xml); }

}  // namespace rt
