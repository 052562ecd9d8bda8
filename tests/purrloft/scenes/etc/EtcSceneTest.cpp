#include "purrloft/scenes/etc/EtcScene.h"

#include <gtest/gtest.h>

#include "../../MainScreenTestApp.h"
#include "tovaro/infomation/InfomationScene.h"
#include "velvane/display/transition/SceneTransitionFactory.h"

namespace purrloft::test {
namespace {

class EtcSceneTest : public MainScreenTestApp {};

TEST_F(EtcSceneTest, TheNoticesEntryOpensTheNoticeListWithTheTabBarAway) {
    launchOnMoneyScreen();
    switchTo("other");
    auto etc = std::dynamic_pointer_cast<EtcScene>(director().runningScene());
    ASSERT_TRUE(etc);
    auto entry = etc->list()->getChildByName("info");
    ASSERT_TRUE(entry);
    // Later than any banner that the tab switch showed over the entry.
    advance(4);
    const rt::Rectangle r = entry->getBounds(&headless->stage());
    headless->tap(r.x + r.width / 2, r.y + r.height / 2);
    advance(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<tovaro::InfomationScene>(director().runningScene()));
    EXPECT_GT(GlobalTab::instance->y(), GlobalTab::INIT_Y);

    director().popScene(velvane::SceneTransitionFactory::createSlideToRight(0.2));
    advance(1);
    EXPECT_EQ(director().runningScene(), etc);
    EXPECT_EQ(GlobalTab::instance->y(), GlobalTab::INIT_Y);
}

}  // namespace
}  // namespace purrloft::test
