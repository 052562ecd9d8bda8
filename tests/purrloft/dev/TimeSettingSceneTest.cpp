/*
 * Taps the buttons of the time screen at fixed stage positions and checks that the offset of
 * DateSource grows by the amount on the button and that the displayed time follows at once.
 */
#include "purrloft/dev/TimeSettingScene.h"

#include <gtest/gtest.h>

#include "../PurrloftTestApp.h"
#include "velvane/util/DateUtil.h"

namespace purrloft::test {
namespace {

class TimeSettingSceneTest : public PurrloftTestApp {};

TEST_F(TimeSettingSceneTest, ButtonsMoveTheTrustedClockForward) {
    launch(DebugSettingHolder::DEVELOPMENT);
    auto scene = velvane::make<TimeSettingScene>();
    director().pushScene(scene);
    advance(0.5);
    ASSERT_EQ(runningSceneName(), "TimeSettingScene");
    EXPECT_EQ(scene->timeText(), "時間  " + velvane::DateUtil::toMMDD_HHMM(velvane::DateSource::currentDate()));

    struct Case {
        double x, y;
        double hours;
    };
    // "+30分", "+3時間", "+8時間" twice.
    const Case cases[] = {{80, 80, 0.5}, {240, 130, 3}, {240, 230, 8}, {240, 230, 8}};
    for (const Case& c : cases) {
        // The offset is read again before each tap, so a row checks its own step only: half an
        // hour adds 1800000 ms. Tapping the last button twice shows that steps add up instead of
        // replacing each other.
        const double offset = velvane::DateSource::dateOffsetMills();
        headless->tap(c.x, c.y);
        EXPECT_EQ(velvane::DateSource::dateOffsetMills() - offset, c.hours * 3600 * 1000) << c.hours;
        EXPECT_EQ(scene->timeText(), "時間  " + velvane::DateUtil::toMMDD_HHMM(velvane::DateSource::currentDate()));
    }
    // No button between the rows.
    const double offset = velvane::DateSource::dateOffsetMills();
    headless->tap(160, 105);
    EXPECT_EQ(velvane::DateSource::dateOffsetMills(), offset);
}

}  // namespace
}  // namespace purrloft::test
