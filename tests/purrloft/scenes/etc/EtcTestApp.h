#pragma once
// The other menu and its screens in a launched game on a chosen system: the menu opened from
// its tab, its entries chosen by key as the player taps them, a recording system browser.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "purrloft/MainScreenTestApp.h"
#include "purrloft/scenes/etc/EtcScene.h"
#include "runtime/app/SystemBrowser.h"
#include "runtime/controls/ListItemRenderer.h"
#include "runtime/render/Renderer.h"
#include "support/TapOn.h"

namespace purrloft::test {

class EtcTestApp : public MainScreenTestApp {
protected:
    void SetUp() override {
        MainScreenTestApp::SetUp();
        rt::SystemBrowser::setOpenerForTest([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override {
        rt::SystemBrowser::setOpenerForTest(nullptr);
        MainScreenTestApp::TearDown();
    }

    // The game on that system (a first launch saves the flags), on the money screen.
    void launchOn(const std::string& os, std::vector<int> flags = {}) {
        launch(DebugSettingHolder::RELEASE, os);
        flags.push_back(FlagId::COMPLETE_OPENING);
        flags.push_back(FlagId::TUTORIAL_END_APART_INTRO);
        saveWithFlags(flags);
        launch(DebugSettingHolder::RELEASE, os);
        TutorialManager::suspendForTest(true);
        step(2);
    }
    std::shared_ptr<EtcScene> openMenu() {
        switchTo("other");
        return running<EtcScene>();
    }
    template <class T>
    std::shared_ptr<T> running() {
        return director().isRunningScene() ? std::dynamic_pointer_cast<T>(director().runningScene()) : nullptr;
    }
    // Frames until a scene of that class runs and is active (its transition done), at most 2 s.
    template <class T>
    std::shared_ptr<T> shown() {
        for (int i = 0; i < 50 && !(running<T>() && running<T>()->isActive()); ++i) step();
        auto scene = running<T>();
        return scene && scene->isActive() ? scene : nullptr;
    }
    std::vector<std::string> keys(const EtcScene& menu) {
        std::vector<std::string> out;
        for (const auto& item : menu.list()->dataProvider()->items()) out.push_back(item.data.toString());
        return out;
    }
    int indexOf(const EtcScene& menu, const std::string& key) {
        const auto k = keys(menu);
        for (size_t i = 0; i < k.size(); ++i)
            if (k[i] == key) return static_cast<int>(i);
        return -1;
    }
    // Scrolls the entry into view and taps it.
    void choose(const EtcScene& menu, const std::string& key) {
        const int index = indexOf(menu, key);
        ASSERT_GE(index, 0) << key;
        menu.list()->scrollToDisplayIndex(index);
        step();
        auto* row = menu.list()->rendererAt(index);
        ASSERT_TRUE(row) << key;
        const rt::Rectangle r = row->getBounds(&headless->stage());
        headless->tap(r.x + r.width / 2, r.y + r.height / 2);
    }
    void tapOn(const rt::DisplayObjectPtr& object) { rt::test::tapOn(*headless, object); }
    size_t pushSounds() const { return countPlayed("se_mouseover"); }
    std::string shot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(PURRLOFT_BUILD_ASSET_DIR) / ".." / ".." / "test-shots";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / (name + ".png")).string();
        headless->app().setDrawOnStep(true);
        step();
        headless->app().renderer()->readPixels().writePng(path);
        headless->app().setDrawOnStep(false);
        return path;
    }

    std::vector<std::string> opened;
};

}  // namespace purrloft::test
