/*
 * Drives the developer menu with taps and back presses and judges the outcome by the running
 * scene's name or by the recorded dialogs. Each test launches the development preset, pushes a
 * DebugScene held in menu and only then taps, because the tap helper finds its entries through
 * that member.
 */
#include "purrloft/dev/DebugScene.h"

#include <gtest/gtest.h>

#include "../PurrloftTestApp.h"

namespace purrloft::test {
namespace {

class DebugSceneTest : public PurrloftTestApp {
protected:
    // Taps use stage coordinates, so the entry's bounds are taken relative to the stage and the
    // middle is hit. The half second afterwards lets the chosen scene take over before its name is
    // read.
    void tapEntry(const std::string& name) {
        const rt::Rectangle r = menu->list()->getChildByName(name)->getBounds(&headless->stage());
        headless->tap(r.x + r.width / 2, r.y + r.height / 2);
        advance(0.5);
    }
    void back() {
        headless->pressBack();
        advance(1.5);
    }
    std::shared_ptr<DebugScene> menu;
};

TEST_F(DebugSceneTest, EntriesActWhenTheSelectionChangesToThem) {
    launch(DebugSettingHolder::DEVELOPMENT);
    menu = velvane::make<DebugScene>();
    director().pushScene(menu);
    advance(0.5);
    ASSERT_EQ(runningSceneName(), "DebugScene");
    std::vector<std::string> labels;
    for (const auto& e : DebugScene::entries()) labels.push_back(e.label + "/" + e.name);
    EXPECT_EQ(labels, (std::vector<std::string>{"時間設定/time", "インタースティシャルAD/ad_inst", "動画AD/ad_video",
                                                "ログ/log"}));
    EXPECT_EQ(menu->list()->y(), 20);

    tapEntry("time");
    EXPECT_EQ(runningSceneName(), "TimeSettingScene");
    back();
    ASSERT_EQ(runningSceneName(), "DebugScene");
    // The entry already selected does nothing until another one has been chosen.
    tapEntry("time");
    EXPECT_EQ(runningSceneName(), "DebugScene");
    tapEntry("log");
    EXPECT_EQ(runningSceneName(), "LogListScene");
    back();
    ASSERT_EQ(runningSceneName(), "DebugScene");
    tapEntry("time");
    EXPECT_EQ(runningSceneName(), "TimeSettingScene");
}

TEST_F(DebugSceneTest, TheInterstitialEntryShowsTheAdvertInItsPlace) {
    launch(DebugSettingHolder::DEVELOPMENT);
    menu = velvane::make<DebugScene>();
    director().pushScene(menu);
    advance(0.5);
    tapEntry("ad_inst");
    // Stops the test here if no dialog came up, since the next lines read the first element.
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].title, "ad");
    EXPECT_EQ(dialogs->shown()[0].message, "ここで広告を表示");
}

}  // namespace
}  // namespace purrloft::test
