/*
 * Property access goes by name: "level" is answered here and any other name falls through to
 * rt::DisplayObject, so a tween can drive inherited and added values through the same two calls.
 */
#pragma once
// A display object for animation tests: draws nothing, counts writes and adds one extra
// numeric property, "level".
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace animtest {

class ProbeObject : public rt::DisplayObject {
public:
    double level = 0;
    std::vector<std::string> writes;

    rt::Rectangle getBounds(const rt::DisplayObject*) const override { return {x(), y(), 0, 0}; }
    void render(rt::Painter&, double) override {}
    const char* className() const override { return "ProbeObject"; }
    bool getProperty(std::string_view name, double& out) const override {
        if (name == "level") {
            out = level;
            return true;
        }
        return rt::DisplayObject::getProperty(name, out);
    }
    bool setProperty(std::string_view name, double value) override {
        // Logged before the name is looked up, so writes that the base class turns down are listed
        // as well.
        writes.emplace_back(name);
        if (name == "level") {
            level = value;
            return true;
        }
        return rt::DisplayObject::setProperty(name, value);
    }
};

}  // namespace animtest
