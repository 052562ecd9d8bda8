#pragma once
// Launches of the game whose HTTP goes, once the game has started, to an in-process local
// platform server on 127.0.0.1 (API root and content storage), with frames that wait for the
// network and for pictures being decoded, and helpers for the drawn dialogs.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../../PurrloftTestApp.h"
#include "platform-server/PlatformServer.h"
#include "runtime/app/SystemBrowser.h"
#include "runtime/net/CurlTransport.h"
#include "tovaro/path/ServerRoots.h"
#include "tovaro/util/image/VelvaneImageLoader.h"
#include "velvane/display/dialog/AbstractDialogWindow.h"
#include "velvane/display/dialog/AlertDialogWindow.h"
#include "velvane/display/dialog/NavigationDialogWindow.h"

namespace purrloft::test {

class NoticeServerTestApp : public PurrloftTestApp {
protected:
    void SetUp() override {
        PurrloftTestApp::SetUp();
        server.start();
        rt::SystemBrowser::setOpenerForTest([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override {
        // The client first, so its kept-alive connections close before the server waits for them.
        real.reset();
        PurrloftTestApp::TearDown();
        rt::SystemBrowser::setOpenerForTest(nullptr);
        server.stop();
    }

    // From now on the game talks to the local server.
    void connect() {
        real = std::make_unique<rt::net::Http>(headless->app(), std::make_unique<rt::net::CurlTransport>());
        tovaro::ServerRoots roots = tovaro::Platform::serverRoots();
        roots.apiRoot = roots.developmentRoot = server.root();
        roots.contentStorageRoot = server.storageRoot();
        tovaro::Platform::setServerRoots(roots);
        server.content().setAssetsDir(headless->assetsDir());
    }
    // Frames of the game's length until the condition holds (true) or maxFrames have passed.
    bool pump(const std::function<bool()>& done, int maxFrames = 400) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            tovaro::VelvaneImageLoader::finishDecodesForTest();
            step();
            if (!done() && real && real->numPending() > 0) real->wait(5);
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
    std::unique_ptr<rt::net::Http> real;
    std::vector<std::string> opened;
};

}  // namespace purrloft::test
