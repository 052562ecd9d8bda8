/*
 * Formats trace text and passes every line through writeLine, which picks the destination: the
 * function held by output() if one is set, otherwise stderr. The display object dump turns
 * properties into name and text pairs and hands them to the plain dump. Array elements go through
 * valueText, with nested arrays handled by recursion.
 */
#include "velvane/development/Console.h"

#include <cstdio>

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/display/DisplayObject.h"

namespace velvane {

namespace {
std::function<void(const std::string&)>& output() {
    static std::function<void(const std::string&)> out;
    return out;
}

void writeLine(const std::string& line) {
    // An empty function tests false, which is how setting null brings stderr back. The custom
    // output receives the line without a line break.
    if (auto& out = output()) {
        out(line);
        return;
    }
    std::fputs(line.c_str(), stderr);
    std::fputc('\n', stderr);
}

// any_cast matches the exact stored type and converts nothing: a float or an unsigned value ends
// as "[object Object]", while a string literal is held as const char* and prints as text. An empty
// value matches none of the casts and so reaches the "undefined" test.
std::string valueText(const std::any& value) {
    if (const auto* d = std::any_cast<double>(&value)) return rt::numberToString(*d);
    if (const auto* i = std::any_cast<int>(&value)) return rt::numberToString(*i);
    if (const auto* b = std::any_cast<bool>(&value)) return *b ? "true" : "false";
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    if (const auto* c = std::any_cast<const char*>(&value)) return *c;
    if (!value.has_value()) return "undefined";
    return "[object Object]";
}
}  // namespace

Console::Console() { throw rt::IllegalOperationError("Consoleのインスタンスを作成することはできません"); }

void Console::log(const std::string& text) { writeLine(text); }

void Console::warning(const std::string& text) { writeLine("## WARNING ##: " + text); }

void Console::border() { writeLine("============================="); }

void Console::dump(const std::string& objectText, const Properties& properties) {
    writeLine(objectText + "{");
    for (const auto& [name, value] : properties) writeLine("\t" + name + " : " + value + ";");
    writeLine("}");
}

void Console::dump(const rt::DisplayObject& object, const std::vector<std::string>& names) {
    static const std::vector<std::string> common = {"x",      "y",      "width",  "height", "scaleX",
                                                    "scaleY", "pivotX", "pivotY", "rotation", "alpha"};
    Properties properties;
    // A property the object lacks is left out when the common names are used, but shown as
    // "undefined" when the caller asked for it by name.
    for (const auto& name : names.empty() ? common : names) {
        double value = 0;
        if (object.getProperty(name, value))
            properties.emplace_back(name, rt::numberToString(value));
        else if (!names.empty())
            properties.emplace_back(name, "undefined");
    }
    dump(object.toString(), properties);
}

// The comma line follows every element, the last one included. An array of 1 and a nested array of
// 2 gives "[", "\t1", "\t,", "\t[", "\t\t2", "\t\t,", "\t]", "\t," and "]".
void Console::dumpArray(const std::vector<std::any>& array, const std::string& indent) {
    writeLine(indent + "[");
    for (const auto& element : array) {
        if (const auto* nested = std::any_cast<std::vector<std::any>>(&element))
            dumpArray(*nested, indent + "\t");
        else
            writeLine(indent + "\t" + valueText(element));
        writeLine(indent + "\t,");
    }
    writeLine(indent + "]");
}

void Console::setOutputForTest(std::function<void(const std::string&)> out) { output() = std::move(out); }

}  // namespace velvane
