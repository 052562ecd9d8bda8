#pragma once
// The development console: trace lines on stderr; nothing is stored or sent.
#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rt {
class DisplayObject;
}

namespace velvane {

class Console {
public:
    using Properties = std::vector<std::pair<std::string, std::string>>;

    // Construction fails: the class has static members only.
    Console();

    static void log(const std::string& text);
    // "## WARNING ##: " and the text.
    static void warning(const std::string& text);
    static void border();
    // The object's text and "{", a line "\tname : value;" per property, then "}".
    static void dump(const std::string& objectText, const Properties& properties);
    // A display object's numeric properties by name; without names its common ones.
    static void dump(const rt::DisplayObject& object, const std::vector<std::string>& names = {});
    // Elements are numbers, booleans, strings or nested arrays (std::vector<std::any>).
    static void dumpArray(const std::vector<std::any>& array, const std::string& indent = "");

    // Tests: where the lines go instead of stderr (null restores stderr).
    static void setOutputForTest(std::function<void(const std::string&)> output);
};

}  // namespace velvane
