#pragma once
// Launches of the game whose HTTP goes to an in-process local platform server on 127.0.0.1
// (API root, content storage, log collector and time service), with frames that wait for the
// network and for pictures being decoded, and helpers for the drawn dialogs.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "PurrloftTestApp.h"
#include "platform-server/PlatformServer.h"
#include "runtime/app/SystemBrowser.h"
#include "runtime/net/CurlTransport.h"
#include "tovaro/util/image/VelvaneImageLoader.h"
#include "velvane/display/dialog/AbstractDialogWindow.h"
#include "velvane/display/dialog/AlertDialogWindow.h"
#include "velvane/display/dialog/NavigationDialogWindow.h"

namespace purrloft::test {

class LocalServerTestApp : public PurrloftTestApp {
protected:
    void SetUp() override {
        PurrloftTestApp::SetUp();
        server.start();
        // The trusted time agrees with the manual clock's start.
        server.setTimeSeconds(rt::ManualClock().wallMs() / 1000);
        // No notices unless a test gives its own: the built-in ones are dated by the real clock.
        server.notices().setNotices(nlohmann::json::array());
        rt::SystemBrowser::setOpenerForTest([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override {
        // The client goes with the app, so its kept-alive connections close before the server
        // waits for them.
        PurrloftTestApp::TearDown();
        rt::SystemBrowser::setOpenerForTest(nullptr);
        server.stop();
    }
    void configure(rt::AppOptions& options) override {
        const std::string root = server.root();
        for (const char* key : {"tovaro.api-root", "tovaro.development-root", "tovaro.web-root", "tovaro.web-www-root"})
            options.settings[key] = root;
        options.settings["tovaro.content-storage-root"] = server.storageRoot();
        options.settings["cloudlog.url"] = root;
        options.settings["timeservice.mirror1"] = options.settings["timeservice.mirror2"] = root;
        server.content().setAssetsDir(std::string(PURRLOFT_BUILD_ASSET_DIR));
    }
    std::unique_ptr<rt::net::Transport> makeTransport() override {
        requests = nullptr;
        return std::make_unique<rt::net::CurlTransport>();
    }

    // Frames of the game's length until the condition holds (true) or maxFrames have passed.
    bool pump(const std::function<bool()>& done, int maxFrames = 400) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            tovaro::VelvaneImageLoader::finishDecodesForTest();
            step();
            if (!done() && http->numPending() > 0) http->wait(5);
        }
        return done();
    }

    static std::shared_ptr<velvane::AbstractDialogWindow> dialog() {
        auto d = velvane::DialogUtil::currentDialog();
        return d ? d->window() : nullptr;
    }
    std::string dialogTitle() {
        auto w = dialog();
        return w ? w->title() : "";
    }
    // Taps the button's centre and lets the dialog close.
    void tapButton(const velvane::SpriteButtonPtr& button) {
        ASSERT_TRUE(button);
        const rt::Point p = button->localToGlobal({button->buttonWidth() / 2, button->buttonHeight() / 2});
        headless->tap(p.x, p.y);
        advance(0.4);
    }
    // Waits for the next drawn dialog, opened fully; "" when none came.
    std::string nextDialog() {
        if (!pump([] { return dialog() != nullptr; })) return "";
        advance(0.4);
        return dialogTitle();
    }
    void closeAlert() {
        auto alert = std::dynamic_pointer_cast<velvane::AlertDialogWindow>(dialog());
        ASSERT_TRUE(alert) << (dialog() ? dialog()->className() : "no dialog");
        tapButton(alert->okButton());
    }
    // Writes the frame under the build's test output folder and returns its path.
    std::string screenshot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(PURRLOFT_BUILD_ASSET_DIR) / ".." / ".." / "test-shots";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / (name + ".png")).string();
        headless->screenshot(path);
        return path;
    }

    platform_server::PlatformServer server;
    std::vector<std::string> opened;
};

}  // namespace purrloft::test
