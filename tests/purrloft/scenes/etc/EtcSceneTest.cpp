/*
 * Checks the other menu entry by entry: which entries each system lists, which scene or browser
 * page an entry leads to, and what happens to the tab bar and the dark quad meanwhile. Choosing a
 * screen entry does not push at once, so the tests let time pass before looking at the running
 * scene, and two of them act inside that gap on purpose. Browser addresses are caught in the
 * fixture's opened list instead of leaving the game. After a pop the same menu object must run
 * again with nothing selected.
 */
#include "purrloft/scenes/etc/EtcScene.h"

#include <gtest/gtest.h>

#include "purrloft/Purrloft.h"
#include "purrloft/dev/DebugScene.h"
#include "purrloft/scenes/etc/ApartNameScene.h"
#include "purrloft/scenes/etc/EtcTestApp.h"
#include "purrloft/scenes/etc/SoundSettingScene.h"
#include "purrloft/scenes/etc/UserNameScene.h"
#include "purrloft/scenes/zukan/ZukanScene.h"
#include "purrloft/ui/GlobalHeader.h"
#include "runtime/storage/File.h"
#include "tovaro/display/WebViewScene.h"
#include "tovaro/infomation/InfomationScene.h"
#include "tovaro/intro/IntroduceScene.h"
#include "tovaro/path/PlatformWebUrl.h"
#include "tovaro/sns/ShareScene.h"
#include "tovaro/util/GameTextUtil.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/native_stage/XStageText.h"
#include "velvane/util/NativeApplicationUtil.h"

namespace purrloft::test {
namespace {

class EtcSceneTest : public EtcTestApp {
protected:
    // Not the opposite of tabHidden: while the bar slides between INIT_Y and 480, or when there is
    // no bar, both are false. Checking the two together after a wait therefore also proves that
    // the slide has ended.
    bool tabShown() { return GlobalTab::instance && GlobalTab::instance->y() == GlobalTab::INIT_Y; }
    bool tabHidden() { return GlobalTab::instance && GlobalTab::instance->y() >= 480; }
};

TEST_F(EtcSceneTest, TheEntriesInOrderTheQuitEntryOnlyOnAndroid) {
    const std::vector<std::string> common = {"zukan", "sound", "apart_name", "user_name", "help", "info", "about",
                                             "games", "kurage", "inquiry", "privacy_policy"};
    const std::pair<const char*, bool> systems[] = {
        {"Desktop", false}, {"iPhone OS 17", false}, {"Linux; Android 14", true}};
    for (const auto& [os, quit] : systems) {
        launchOn(os);
        auto menu = openMenu();
        ASSERT_TRUE(menu) << os;
        // The quit entry goes between the common ones and the version, so the version stays last:
        // 12 entries without it, 13 with it.
        auto expected = common;
        if (quit) expected.push_back("terminate");
        expected.push_back("version");
        EXPECT_EQ(keys(*menu), expected) << os;
        const auto& items = menu->list()->dataProvider();
        EXPECT_EQ(items->getItemAt(0).label, "住人図鑑");
        EXPECT_EQ(items->getItemAt(items->length() - 1).label,
                  "バージョン : " + velvane::NativeApplicationUtil::versionNumber());
        if (quit) {
            EXPECT_EQ(items->getItemAt(items->length() - 2).label, "アプリ終了");
        }
        // The list reaches down to the tab bar under the title bar; the header is out of the way.
        EXPECT_EQ(menu->list()->getBounds(menu.get()), (rt::Rectangle{0, 20, 320, 365}));
        EXPECT_LT(GlobalHeader::instance->y(), 0);
    }
    // Taken after the loop, so the picture shows the last launch, the Android one with the quit
    // entry.
    shot("EtcScene");
}

TEST_F(EtcSceneTest, EachScreenEntryPushesItsScreenAndTheMenuCanBeChosenFromAgain) {
    launchOn("Desktop");
    struct Case {
        const char* key;
        std::function<bool(const velvane::ScenePtr&)> isScreen;
        bool hidesTab;
    };
    const Case cases[] = {
        {"zukan", [](const velvane::ScenePtr& s) { return dynamic_cast<ZukanScene*>(s.get()); }, false},
        {"sound", [](const velvane::ScenePtr& s) { return dynamic_cast<SoundSettingScene*>(s.get()); }, false},
        {"apart_name",
         [](const velvane::ScenePtr& s) {
             // A UserNameScene also passes the cast to ApartNameScene, so it has to be ruled out
             // for this entry.
             return dynamic_cast<ApartNameScene*>(s.get()) && !dynamic_cast<UserNameScene*>(s.get());
         },
         false},
        {"user_name", [](const velvane::ScenePtr& s) { return dynamic_cast<UserNameScene*>(s.get()); }, false},
        {"help",
         [](const velvane::ScenePtr& s) {
             auto* web = dynamic_cast<tovaro::WebViewScene*>(s.get());
             return web && web->url() == tovaro::Platform::serverRoots().contentRoot + "help_PURRLOFT.html";
         },
         false},
        {"info", [](const velvane::ScenePtr& s) { return dynamic_cast<tovaro::InfomationScene*>(s.get()); }, true},
        {"about", [](const velvane::ScenePtr& s) { return dynamic_cast<tovaro::IntroduceScene*>(s.get()); }, true},
    };
    auto menu = openMenu();
    ASSERT_TRUE(menu);
    for (const Case& c : cases) {
        // The second round taps the same row again, which fails if the first visit left the entry
        // selected or the menu blocked.
        for (int time = 0; time < 2; ++time) {
            const size_t sounds = pushSounds();
            choose(*menu, c.key);
            EXPECT_EQ(pushSounds(), sounds + 1) << c.key;
            // Covers the delayed push, its transition and the slide of the tab bar.
            advance(0.5);
            ASSERT_TRUE(c.isScreen(director().runningScene())) << c.key << " " << runningSceneName();
            EXPECT_EQ(tabHidden(), c.hidesTab) << c.key;
            EXPECT_EQ(tabShown(), !c.hidesTab) << c.key;
            director().popScene();
            advance(0.5);
            ASSERT_EQ(director().runningScene(), menu) << c.key;
            EXPECT_EQ(menu->list()->selectedIndex(), -1) << c.key;
            EXPECT_TRUE(tabShown()) << c.key;
        }
    }
    EXPECT_TRUE(opened.empty());
    // A second entry chosen in the moment before the push opens nothing more.
    menu->selectEntry("zukan");
    menu->selectEntry("games");
    menu->selectEntry("sound");
    ASSERT_TRUE(shown<ZukanScene>());
    advance(0.5);
    EXPECT_TRUE(running<ZukanScene>());
    // The stack holds the covered scenes and not the running one, so 1 means that just the menu
    // lies underneath.
    EXPECT_EQ(director().stackScenes().size(), 1u);
    EXPECT_TRUE(opened.empty());
}

TEST_F(EtcSceneTest, ATabChosenBeforeTheScreenIsPushedKeepsItsBars) {
    launchOn("Desktop");
    auto menu = openMenu();
    ASSERT_TRUE(menu);
    // The share key has no row in the list, so choose would fail on it. Choosing it hides the dark
    // quad at once, before the screen is pushed.
    menu->selectEntry("share");
    tapTab("money");
    advance(2);
    EXPECT_EQ(runningSceneName(), "MoneyScene");
    // The tab switch wins: the pending share screen must not be pushed over the money screen, and
    // the bars it had begun to take away must be back.
    EXPECT_TRUE(director().stackScenes().empty());
    EXPECT_TRUE(tabShown());
    EXPECT_TRUE(Purrloft::darkQuad()->visible());
}

TEST_F(EtcSceneTest, TheBrowserEntriesOpenTheirPagesEachTimeTheyAreChosen) {
    launchOn("Desktop");
    auto menu = openMenu();
    ASSERT_TRUE(menu);
    const std::pair<const char*, std::string> cases[] = {
        {"games", tovaro::PlatformWebUrl::GAME_LIST()},
        {"kurage", EtcScene::DEFAULT_KURAGE_PAGE},
        {"inquiry", tovaro::PlatformWebUrl::INQUIRY()},
        {"privacy_policy", tovaro::PlatformWebUrl::DOMAIN_WWW() + "privacy_policy.htm"},
        {"version", ""},
    };
    for (const auto& [key, url] : cases) {
        opened.clear();
        const size_t sounds = pushSounds();
        choose(*menu, key);
        // Gives the menu a frame to clear the selection, so the second tap on the row counts as a
        // new choice.
        step();
        choose(*menu, key);
        step();
        EXPECT_EQ(pushSounds(), sounds + 2) << key;
        const std::vector<std::string> expected =
            url.empty() ? std::vector<std::string>{} : std::vector<std::string>{url, url};
        EXPECT_EQ(opened, expected) << key;
        EXPECT_EQ(menu->list()->selectedIndex(), -1) << key;
        EXPECT_EQ(director().runningScene(), menu) << key;
    }
}

TEST_F(EtcSceneTest, TheNoticesEntryOpensTheNoticeListWithTheTabBarAway) {
    launchOnMoneyScreen();
    auto etc = openMenu();
    ASSERT_TRUE(etc);
    // Later than any banner that the tab switch showed over the entry.
    advance(4);
    choose(*etc, "info");
    advance(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<tovaro::InfomationScene>(director().runningScene()));
    EXPECT_GT(GlobalTab::instance->y(), GlobalTab::INIT_Y);

    director().popScene(velvane::SceneTransitionFactory::createSlideToRight(0.2));
    // Outlasts the 0.2 s slide and the return of the tab bar.
    advance(1);
    EXPECT_EQ(director().runningScene(), etc);
    EXPECT_EQ(GlobalTab::instance->y(), GlobalTab::INIT_Y);
}

TEST_F(EtcSceneTest, TheSecondGameHasItsOwnHelpPage) {
    launchOn("Desktop", {FlagId::SECOND_GAME, FlagId::COMPLETE_SECOND_OPENING});
    // The address depends on the flags in the loaded save, so launching with them is enough and no
    // menu is needed.
    EXPECT_EQ(EtcScene::helpPageUrl(), tovaro::Platform::serverRoots().contentRoot + "help_ext_PURRLOFT.html");
}

TEST_F(EtcSceneTest, QuittingOnAndroidSavesFirst) {
    launchOn("Linux; Android 14");
    auto menu = openMenu();
    ASSERT_TRUE(menu);
    // Changed in memory only; finding it after the relaunch proves that quitting wrote the save.
    ud().apartName = "あたらしいなまえ";
    const auto saves = countSaves();
    choose(*menu, "terminate");
    EXPECT_EQ(*saves, 1);
    EXPECT_TRUE(headless->app().quitRequested());
    // What the next launch finds.
    launch(DebugSettingHolder::RELEASE, "Linux; Android 14");
    EXPECT_EQ(ud().apartName, std::optional<std::string>("あたらしいなまえ"));
}

TEST_F(EtcSceneTest, TheShareKeyOpensTheShareScreenWithTheInvitationOverTheBannerStrip) {
    launchOn("Desktop");
    auto menu = openMenu();
    ASSERT_TRUE(menu);
    menu->selectEntry("share");
    EXPECT_FALSE(Purrloft::darkQuad()->visible());
    advance(0.5);
    auto share = running<tovaro::ShareScene>();
    ASSERT_TRUE(share);
    // The input is already filled with the invitation when the screen opens.
    EXPECT_EQ(share->textInput()->text(), tovaro::GameTextUtil::inviteText());
    EXPECT_TRUE(tabHidden());
    director().popScene();
    advance(0.5);
    EXPECT_EQ(director().runningScene(), menu);
    EXPECT_TRUE(Purrloft::darkQuad()->visible());
    EXPECT_TRUE(tabShown());
}

}  // namespace
}  // namespace purrloft::test
