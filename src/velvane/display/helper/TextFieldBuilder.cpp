/*
 * Sets up one text field through chained setters. build() makes the field and wraps a builder
 * around it, each setter changes that same field and returns the builder, and toTextField() hands
 * the field out. Because the field is shared and not copied, a setter called after toTextField()
 * still changes the field already handed out.
 */
#include "velvane/display/helper/TextFieldBuilder.h"

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"

namespace velvane {

TextFieldBuilder::TextFieldBuilder() {
    // build() gets round this by using the private constructor that takes a Token, so a builder
    // never starts without a field.
    throw rt::IllegalOperationError("TextFieldBuilderはstaticメソッドbuildを用いてインスタンスを生成してください");
}

TextFieldBuilder TextFieldBuilder::build(const rt::Value& value, uint32_t width, uint32_t height) {
    auto field = std::make_shared<rt::TextField>(width, height, value.toString(), DEFAULT_FONT);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setAutoScale(false);
    return TextFieldBuilder(Token{}, std::move(field));
}

TextFieldBuilder& TextFieldBuilder::fontName(const std::optional<std::string>& name) {
    if (name) field_->setFontName(*name);
    return *this;
}

TextFieldBuilder& TextFieldBuilder::fontSize(uint32_t size) {
    field_->setFontSize(size);
    return *this;
}

TextFieldBuilder& TextFieldBuilder::color(uint32_t value) {
    field_->setColor(value);
    return *this;
}

TextFieldBuilder& TextFieldBuilder::vAlign(const std::string& alignment) {
    field_->setVAlign(alignment);
    return *this;
}

TextFieldBuilder& TextFieldBuilder::hAlign(const std::string& alignment) {
    field_->setHAlign(alignment);
    return *this;
}

// Horizontal only: the vertical alignment stays as build() or vAlign() left it.
TextFieldBuilder& TextFieldBuilder::center() { return hAlign("center"); }

TextFieldBuilder& TextFieldBuilder::right() { return hAlign("right"); }

TextFieldBuilder& TextFieldBuilder::pos(double px, double py) {
    field_->setPosition(rt::toInt32(px), rt::toInt32(py));
    return *this;
}

// Each value is cut before it is halved, and the integer division cuts again: 101.9 becomes 101
// and then 50, and -101 becomes -50.
TextFieldBuilder& TextFieldBuilder::rpos(double px, double py) { return pos(rt::toInt32(px) / 2, rt::toInt32(py) / 2); }

// Changes x alone, with the same conversion as pos().
TextFieldBuilder& TextFieldBuilder::x(double value) {
    field_->setX(rt::toInt32(value));
    return *this;
}

TextFieldBuilder& TextFieldBuilder::y(double value) {
    field_->setY(rt::toInt32(value));
    return *this;
}

TextFieldBuilder& TextFieldBuilder::bold(bool flag) {
    field_->setBold(flag);
    return *this;
}

TextFieldBuilder& TextFieldBuilder::touchable(bool flag) {
    field_->setTouchable(flag);
    return *this;
}

TextFieldBuilder& TextFieldBuilder::border(bool flag) {
    field_->setBorder(flag);
    return *this;
}

}  // namespace velvane
