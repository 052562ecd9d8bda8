#pragma once
// Fluent builder of text fields: build() makes the field with the framework's defaults (font
// "_等幅", left and top aligned, no automatic sizing), the chain sets its look and position and
// toTextField() hands it out, as often as asked.
//
//   auto field = TextFieldBuilder::build("閉じる", 100, 20).fontName(font).fontSize(12).center().toTextField();
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/data/Value.h"
#include "runtime/display/TextField.h"

namespace velvane {

class TextFieldBuilder {
public:
    static constexpr const char* DEFAULT_FONT = "_等幅";

    // Construction fails: chains start with build().
    TextFieldBuilder();

    // A field of width x height points showing the value: a text unchanged, anything else in
    // its text form (null shows "null").
    static TextFieldBuilder build(const rt::Value& value, uint32_t width = 320, uint32_t height = 320);

    // A missing name keeps the font, so an optional name can be passed straight through.
    TextFieldBuilder& fontName(const std::optional<std::string>& name);
    TextFieldBuilder& fontName(std::nullptr_t) { return *this; }
    TextFieldBuilder& fontSize(uint32_t size);
    TextFieldBuilder& color(uint32_t color);
    TextFieldBuilder& vAlign(const std::string& alignment);
    TextFieldBuilder& hAlign(const std::string& alignment);
    TextFieldBuilder& center();
    TextFieldBuilder& right();
    // Whole points: fractions are cut.
    TextFieldBuilder& pos(double x, double y);
    // pos() of the halves, each cut toward zero (a design drawn at twice the stage size).
    TextFieldBuilder& rpos(double x, double y);
    TextFieldBuilder& x(double value);
    TextFieldBuilder& y(double value);
    TextFieldBuilder& bold(bool flag);
    TextFieldBuilder& touchable(bool flag);
    TextFieldBuilder& border(bool flag);

    // The same field on every call.
    const rt::TextFieldPtr& toTextField() const { return field_; }

private:
    struct Token {};
    TextFieldBuilder(Token, rt::TextFieldPtr field) : field_(std::move(field)) {}

    rt::TextFieldPtr field_;
};

}  // namespace velvane
