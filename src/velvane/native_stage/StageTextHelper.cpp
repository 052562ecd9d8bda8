/*
 * Makes native text fields from settings in stage units and keeps them in step with the stage.
 * creaate converts rectangle and font size to pixels, attaches the field and records the stage
 * values. followViewPort converts those records afresh with the current viewport, and setFontSize
 * updates the record too, so that a later pass does not bring the old size back. calcHeight stands
 * apart and estimates a text's height from character counts.
 */
#include "velvane/native_stage/StageTextHelper.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/base/Error.h"
#include "runtime/native/NativeOverlays.h"
#include "velvane/native_stage/NativeStageUtil.h"
#include "velvane/util/StringUtil.h"

namespace velvane {

namespace {

// The stage rectangle and font size of each field made here, as long as the field lives.
struct Followed {
    // Weak, so the list keeps no field alive; forgetGone drops expired entries at the next
    // creation or viewport pass.
    std::weak_ptr<rt::native::NativeTextField> field;
    rt::Rectangle rect;
    uint32_t fontSize;
};

std::vector<Followed>& followed() {
    static std::vector<Followed> list;
    return list;
}

void forgetGone() {
    auto& list = followed();
    list.erase(std::remove_if(list.begin(), list.end(), [](const Followed& f) { return f.field.expired(); }),
               list.end());
}

}  // namespace

std::shared_ptr<rt::native::NativeTextField> StageTextHelper::creaate(const std::string& text,
                                                                     const rt::Rectangle& rect, bool editable,
                                                                     uint32_t fontSize, bool multiline, bool bold,
                                                                     uint32_t color,
                                                                     const std::optional<std::string>& align,
                                                                     bool visible) {
    rt::native::NativeOverlays* overlays = rt::native::NativeOverlays::current();
    // Callers get an exception, not a null pointer, so the returned field can be used without a
    // test.
    if (!overlays) throw rt::IllegalOperationError("No native overlays to lay a text field over the stage");
    auto field = overlays->createTextField(multiline);
    field->setEditable(editable);
    field->setFontSize(NativeStageUtil::stageToNativeSize(fontSize));
    field->setText(text);
    field->setColor(color);
    if (bold) field->setFontWeight("bold");
    if (align) field->setTextAlign(*align);
    field->setVisible(visible);
    field->setViewPort(NativeStageUtil::stageToNativeRect(rect));
    // Attached only once text, style, visibility and place are set.
    field->attach();
    forgetGone();
    // Stage units are stored, not pixels: converting pixels again would apply the scale twice.
    followed().push_back({field, rect, fontSize});
    return field;
}

void StageTextHelper::setFontSize(rt::native::NativeTextField& field, uint32_t points) {
    field.setFontSize(NativeStageUtil::stageToNativeSize(points));
    // A field that was not made here still gets its size, but has no record to update.
    for (auto& f : followed())
        if (f.field.lock().get() == &field) f.fontSize = points;
}

void StageTextHelper::followViewPort() {
    forgetGone();
    // Loops over a copy, so a field made or dropped while the setters run cannot invalidate the
    // iteration.
    for (const auto& f : std::vector(followed())) {
        auto field = f.field.lock();
        if (!field) continue;
        field->setViewPort(NativeStageUtil::stageToNativeRect(f.rect));
        field->setFontSize(NativeStageUtil::stageToNativeSize(f.fontSize));
    }
}

// With width 100 and size 10, ten characters fit on a line. A piece of length 25 halves to 13
// characters and takes 2 lines, so the height is 2 * 10 * 1.7 = 34.
int StageTextHelper::calcHeight(const std::string& text, double width, double fontSize) {
    // A size of zero or less gives 0 per line, which the loop tests before dividing by it.
    const double perLine = fontSize > 0 ? std::floor(width / fontSize) : 0;
    double lines = 0;
    size_t start = 0;
    // The last piece ends at size(), which moves start to size() + 1 and ends the loop, with or
    // without a final newline.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view piece(text.data() + start, end - start);
        const double chars = std::ceil(StringUtil::getLengthIn2byteChar(piece) / 2.0);
        if (perLine > 0 && !piece.empty()) lines += std::ceil(chars / perLine);
        start = end + 1;
    }
    const double height = lines * fontSize * 1.7;
    // Tested before the cast, as converting a non-finite or too large double to int is undefined:
    // the first yields 0, the second the largest int.
    if (!std::isfinite(height)) return 0;
    return height >= 2147483647.0 ? 2147483647 : static_cast<int>(std::trunc(height));
}

}  // namespace velvane
