/*
 * Exercises a queue that puts one banner at a time on the director's top container and brings up
 * the next when the current one has left it. The banners go in through the static show(), and the
 * tests read back current(), numQueued() and the banner object. Time is moved on by advance() and
 * step(), so expected moments count from the show() calls. The manager's state is static, which is
 * why a test with several cases resets it between them.
 */
#include "purrloft/ui/NotificationBoxManager.h"

#include <gtest/gtest.h>

#include "../PurrloftTestApp.h"
#include "runtime/base/Error.h"
#include "runtime/controls/Scale9Image.h"

namespace purrloft::test {
namespace {

class NotificationBoxManagerTest : public PurrloftTestApp {
protected:
    void SetUp() override {
        PurrloftTestApp::SetUp();
        launch();
    }
    // The banner on the stage's text, or "" when none.
    std::string shown() { return NotificationBoxManager::currentText(); }
};

TEST_F(NotificationBoxManagerTest, BannersSlideInOneAtATimeInOrderOfArrival) {
    NotificationBoxManager::show(NotificationType::INFO, "one");
    NotificationBoxManager::show(NotificationType::ALERT, "two");
    NotificationBoxManager::show(NotificationType::INFO, "three");
    const auto first = NotificationBoxManager::current();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), director().topContainer().get());
    EXPECT_EQ(first->x(), NotificationBoxManager::START_X);
    EXPECT_EQ(first->y(), NotificationBoxManager::START_Y);
    EXPECT_EQ(first->alpha(), 0);
    // The first banner went up at once without waiting, so of the three only two are still queued.
    EXPECT_EQ(NotificationBoxManager::numQueued(), 2u);
    advance(0.4);
    EXPECT_DOUBLE_EQ(first->x(), 6);
    EXPECT_DOUBLE_EQ(first->alpha(), 1);

    // Each shows 3 s and fades for a third of a second before the next slides in.
    const std::vector<std::pair<double, std::string>> timeline = {
        {3.2, "one"}, {3.45, "two"}, {6.6, "two"}, {6.8, "three"}, {10.4, ""}};
    // Holds the time already spent, so each row advances by the difference: the first by 3.2 - 0.4
    // = 2.8 s. The rows must stay in rising order.
    double at = 0.4;
    for (const auto& [when, text] : timeline) {
        advance(when - at);
        at = when;
        EXPECT_EQ(shown(), text) << "at " << when;
    }
    // The pointer kept in first lets the banner be examined after it has left the stage.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(director().topContainer()->getChildByName(NotificationBoxManager::BOX_NAME), nullptr);
}

TEST_F(NotificationBoxManagerTest, EachKindHasItsTintAndATextColourOfThreeTenthsOfIt) {
    struct Case {
        const char* type;
        uint32_t tint, ink;
    };
    // The ink is the tint times 0.3 with the fraction dropped, per component: 0xFF is 255, giving
    // 76.5 and so 0x4C; 0x8C is 140, giving 42 or 0x2A.
    for (const Case& c : {Case{NotificationType::ALERT, 0xFF8C8C, 0x4C2A2A}, Case{NotificationType::INFO, 0xFFFF7F, 0x4C4C26}}) {
        NotificationBoxManager::resetForTest();
        NotificationBoxManager::show(c.type, "a\nb");
        const auto box = NotificationBoxManager::current();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->textField()->color(), c.ink) << c.type;
        const auto strip = std::dynamic_pointer_cast<rt::controls::Scale9Image>(box->getChildAt(0));
        ASSERT_TRUE(strip);
        EXPECT_EQ(strip->color(), c.tint) << c.type;
        EXPECT_EQ(strip->width(), NotificationBox::WIDTH);
        EXPECT_EQ(strip->height(), NotificationBox::HEIGHT);
        box->removeFromParent();
    }
}

TEST_F(NotificationBoxManagerTest, ATapStartsTheFadeOnceAndTheNextFollowsWhenItHasGone) {
    NotificationBoxManager::show(NotificationType::INFO, "one");
    NotificationBoxManager::show(NotificationType::INFO, "two");
    const auto box = NotificationBoxManager::current();
    int starts = 0;
    box->sigStartClose().add([&](const NotificationBoxPtr&) { ++starts; });
    advance(1);
    headless->tap(160, 50);
    EXPECT_TRUE(box->isClosing());
    // Two frames are shorter than the fade, so the second tap meets a banner that is already
    // closing and must not send the signal again.
    step(2);
    headless->tap(160, 50);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(shown(), "one");
    advance(0.4);
    EXPECT_EQ(shown(), "two");
}

TEST_F(NotificationBoxManagerTest, ABannerTakenOffTheStageOtherwiseLetsTheQueueGoOn) {
    NotificationBoxManager::show(NotificationType::INFO, "one");
    NotificationBoxManager::show(NotificationType::INFO, "two");
    // No frame passes between the removal and the check, so the next banner has to come up during
    // the removal itself, without a fade.
    director().topContainer()->removeChild(NotificationBoxManager::current().get());
    EXPECT_EQ(shown(), "two");
}

TEST_F(NotificationBoxManagerTest, AnUnknownKindIsAnArgumentError) {
    try {
        NotificationBoxManager::show("WARN", "three");
        FAIL() << "shown";
    } catch (const rt::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "illegal nofitication type:WARN");
    }
    // The type is rejected before a banner is put up, so a failed show() leaves nothing behind.
    EXPECT_EQ(NotificationBoxManager::current(), nullptr);
}

}  // namespace
}  // namespace purrloft::test
