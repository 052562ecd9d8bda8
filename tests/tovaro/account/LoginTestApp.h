#pragma once
// The platform's login and share screens against the in-process server: a recording system
// browser, a plain first scene, taps on display objects and screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/app/SystemBrowser.h"
#include "runtime/render/Renderer.h"
#include "runtime/display/DisplayObject.h"
#include "tovaro/RpcTestApp.h"
#include "tovaro/display/LoadingIcon.h"
#include "velvane/Director.h"
#include "support/TapOn.h"
#include "velvane/display/Scene.h"

namespace tovaro::test {

class LoginTestApp : public RpcTestApp {
protected:
    class Plain : public velvane::Scene {
    protected:
        void initDisplay() override {}
    };

    void SetUp() override {
        RpcTestApp::SetUp();
        rt::SystemBrowser::setOpenerForTest([this](const std::string& url) { opened.push_back(url); });
        first = velvane::make<Plain>();
        director().run(first);
        headless->stepFrame(1);
    }
    void TearDown() override {
        rt::SystemBrowser::setOpenerForTest(nullptr);
        RpcTestApp::TearDown();
    }

    velvane::Director& director() { return velvane::Director::instance(); }
    template <class T>
    std::shared_ptr<T> running() {
        return director().isRunningScene() ? std::dynamic_pointer_cast<T>(director().runningScene()) : nullptr;
    }
    // Pushes the scene with a callback that records what it hands back, and waits for it to run
    // (or to have ended already).
    template <class T>
    std::shared_ptr<T> push(std::shared_ptr<T> scene) {
        const size_t before = returned.size();
        director().pushScene(scene, nullptr, [this](const velvane::Director::Params& params) {
            returned.push_back(!params.empty() && params[0].type() == typeid(bool) && std::any_cast<bool>(params[0]));
        });
        EXPECT_TRUE(pump([&] { return scene->isActive() || returned.size() > before; }));
        return scene;
    }
    void tapOn(const rt::DisplayObjectPtr& object) { rt::test::tapOn(*headless, object); }
    // Frames until the running scene is the given one and its transition is over.
    bool shows(const velvane::ScenePtr& scene) {
        return pump([&] { return director().isRunningScene() && director().runningScene() == scene && scene->isActive(); });
    }
    bool noIndicator() { return LoadingIcon::numConnection() == 0; }
    std::string shot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(PURRLOFT_BUILD_ASSET_DIR) / ".." / ".." / "test-shots";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / (name + ".png")).string();
        // A drawn frame of the app, so the native overlays are in the picture too.
        headless->app().setDrawOnStep(true);
        headless->stepFrame(1);
        headless->app().renderer()->readPixels().writePng(path);
        headless->app().setDrawOnStep(false);
        return path;
    }

    velvane::ScenePtr first;
    std::vector<std::string> opened;
    std::vector<bool> returned;
};

}  // namespace tovaro::test
