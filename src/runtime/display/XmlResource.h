#pragma once
// Reading of the XML descriptions behind atlases and fonts: whole files, parsed documents and
// number attributes, each failure an rt::Error that names the file.
#include <optional>
#include <string>

#include <pugixml.hpp>

namespace rt::xmlresource {

// The file's bytes; `what` names the kind of file in the message ("font", "texture atlas").
std::string readTextFile(const std::string& path, const std::string& what);
// The parsed document, whose root element must be `rootName`.
pugi::xml_document parse(const std::string& xml, const std::string& what, const std::string& source,
                         const char* rootName);
// A number attribute; nullopt when absent. Text that is not a finite number is an error.
std::optional<double> numberAttribute(const pugi::xml_node& node, const char* name, const std::string& where);
// The same for an attribute that must be there.
double requiredNumber(const pugi::xml_node& node, const char* name, const std::string& where);

}  // namespace rt::xmlresource
