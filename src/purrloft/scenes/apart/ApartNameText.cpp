/*
 * Builds the name line and the date line once, in the constructor, from the user data and the
 * current date. Each line is drawn as several offset text fields to give it an outline, and the
 * finished sprite is flattened. Later changes to the user data do not reach an existing object.
 */
#include "purrloft/scenes/apart/ApartNameText.h"

#include <cmath>

#include "purrloft/GlobalAccessors.h"
#include "purrloft/model/persistence/UserData.h"
#include "tovaro/Platform.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/timer/DateSource.h"
#include "velvane/util/DateUtil.h"

namespace purrloft {

ApartNameText::Age ApartNameText::ageAt(double startMs, double nowMs) {
    const double ms = nowMs - startMs;
    // An unknown start makes the difference NaN or infinite, which must not reach the integer
    // casts below.
    if (!std::isfinite(ms) || ms <= 0) return {};
    // For 26 hours ms is 93600000: days becomes 1, the rest is 7200000, and hours becomes 2.
    const double days = std::trunc(ms / DAY);
    const double hours = std::trunc((ms - days * DAY) / HOUR);
    return {static_cast<int64_t>(days), static_cast<int64_t>(hours)};
}

ApartNameText::Age ApartNameText::age(double startMs) { return ageAt(startMs, velvane::DateSource::currentDate()); }

ApartNameText::ApartNameText() {
    const UserData& ud = $ud();
    nameLine_ = ud.apartName.value_or("");
    const Age a = age(ud.startDate);
    // Without a known start the date is left out and the age reads 0 days 0 hours.
    dateLine_ = (std::isfinite(ud.startDate) ? velvane::DateUtil::toMMDD_HHMM(ud.startDate) : std::string()) +
                "築（築" + std::to_string(a.days) + "日" + std::to_string(a.hours) + "時間）";
    addOutlined(nameLine_, FONT_SIZE, 0);
    addOutlined(dateLine_, SMALL_FONT_SIZE, EY);
    setTouchable(false);
    flatten();
}

void ApartNameText::addOutlined(const std::string& text, int fontSize, double y) {
    auto line = [&](uint32_t color, double dx, double dy) {
        addChild(velvane::TextFieldBuilder::build(text, 320, 36)
                     .fontName(tovaro::Platform::standardFontName())
                     .fontSize(static_cast<uint32_t>(fontSize))
                     .color(color)
                     .center()
                     .pos(dx, y + dy)
                     .touchable(false)
                     .toTextField());
    };
    // Eight black copies, one point off in each direction, form the outline; the white text comes
    // last so that it lies on top.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0) line(0x000000, dx, dy);
    line(0xFFFFFF, 0, 0);
}

}  // namespace purrloft
