#pragma once
// A headless app with the framework and the platform started, its API root pointed at an
// in-process platform server on 127.0.0.1, a real HTTP client stepped each frame, the thread
// scheduler stepped each frame and the development console captured. Frames of pump() move the
// manual clock by 1 ms only, so waiting for the real server never runs out a time-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform-server/PlatformServer.h"
#include "runtime/display/BitmapFont.h"
#include "runtime/display/TextField.h"
#include "runtime/native/FakeOverlays.h"
#include "runtime/net/CurlTransport.h"
#include "runtime/net/Http.h"
#include "runtime/threads/Scheduler.h"
#include "support/HeadlessApp.h"
#include "support/UncaughtErrors.h"
#include "tovaro/FakeApplicationSetting.h"
#include "tovaro/Platform.h"
#include "tovaro/TovaroAtlasDefinition.h"
#include "tovaro/account/AccountService.h"
#include "tovaro/ad/balance/AdBalanceManager.h"
#include "tovaro/appli/Application.h"
#include "tovaro/appli/ApplicationsService.h"
#include "tovaro/appli/OptionalManager.h"
#include "tovaro/campaign/CampaignManager.h"
#include "tovaro/display/LoadingIcon.h"
#include "tovaro/thread/PlatformThread.h"
#include "velvane/Velvane.h"
#include "velvane/development/Console.h"
#include "velvane/display/button/SpriteButton.h"
#include "velvane/display/dialog/AlertDialogWindow.h"
#include "velvane/display/dialog/DialogUtil.h"
#include "velvane/display/texture/TextureManager.h"

namespace tovaro::test {

// The test settings with a default application record.
class RpcApplicationSetting : public FakeApplicationSetting {
public:
    RpcApplicationSetting() : FakeApplicationSetting("PURRLOFT", "ロフトン") {}
    std::shared_ptr<Application> defaultApplication() const override {
        auto app = std::make_shared<Application>();
        app->name = "既定の名前";
        app->id = "PURRLOFT";
        return app;
    }
};

// A service of any name with the protected hooks opened for tests.
class NamedService : public JsonRpcService {
public:
    explicit NamedService(std::string name) : name_(std::move(name)) {}
    using JsonRpcService::reportFault;

protected:
    std::string serviceName() const override { return name_; }

private:
    std::string name_;
};

class RpcTestApp : public ::testing::Test {
protected:
    void SetUp() override {
        resetStatics();
        headless = std::make_unique<rt::test::HeadlessApp>();
        errors = std::make_unique<rt::test::UncaughtErrors>(headless->app());
        overlays = std::make_unique<rt::native::FakeOverlays>(&headless->app());
        velvane::Velvane::init(headless->stage(), 320, 480, [] {});
        rt::TextField::registerBitmapFont(
            rt::BitmapFont::fromFiles(headless->assetsDir() + "/fonts/standard_font.xml"), "standard_font");
        setting = std::make_shared<RpcApplicationSetting>();
        Platform::init(setting, "standard_font", "standard_font");
        // The drawn alerts of the fault policy are made of the platform's interface images.
        velvane::TextureManager::instance().prepareLoadByInfo(Platform::tovaroAtlasDefinition());
        server.start();
        ServerRoots roots;
        roots.apiRoot = server.root();
        roots.developmentRoot = server.root();
        Platform::setServerRoots(roots);
        http = std::make_unique<rt::net::Http>(headless->app(), std::make_unique<rt::net::CurlTransport>());
        // A fresh scheduler: the fetch the platform's start-up began is dropped, so each test
        // makes exactly the calls it names.
        PlatformThread::resetSchedulerForTest();
        PlatformThread::startScheduler(headless->app());
        velvane::Console::setOutputForTest([this](const std::string& line) { console.push_back(line); });
    }

    void TearDown() override {
        velvane::Console::setOutputForTest(nullptr);
        // The client first, so its kept-alive connections close before the server waits for them.
        http.reset();
        server.stop();
        resetStatics();
        velvane::TextureManager::resetForTest();
        velvane::Velvane::resetForTest();
        rt::TextField::resetFonts();
        overlays.reset();
        errors.reset();
        headless.reset();
    }

    static void resetStatics() {
        velvane::DialogUtil::resetForTest();
        LoadingIcon::resetForTest();
        AccountService::resetForTest();
        ApplicationsService::resetForTest();
        CampaignManager::resetForTest();
        OptionalManager::resetForTest();
        AdBalanceManager::resetForTest();
        PlatformThread::resetSchedulerForTest();
        Platform::resetForTest();
    }

    // Frames of 1 ms with up to 5 ms of real waiting for the network between them, until the
    // condition holds (true) or maxFrames have passed (false).
    bool pump(const std::function<bool()>& done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            headless->stepFrame(1);
            if (!done() && http->numPending() > 0) http->wait(5);
        }
        return done();
    }
    // Frames until no request is pending and no platform thread runs.
    bool settleNetwork(int maxFrames = 2000) {
        return pump([this] {
            return http->numPending() == 0 &&
                   (!rt::threads::Scheduler::isInstalled() || rt::threads::Scheduler::instance().numThreads() == 0);
        }, maxFrames);
    }

    bool dialogShown() { return velvane::DialogUtil::currentDialog() != nullptr; }
    std::string dialogTitle() {
        auto d = velvane::DialogUtil::currentDialog();
        return d ? d->window()->title() : "(none)";
    }
    std::string dialogMessage() {
        auto d = velvane::DialogUtil::currentDialog();
        return d ? d->window()->message() : "(none)";
    }
    // Opens the shown alert fully, taps its OK button and lets it close.
    void closeDialog() {
        headless->advanceSeconds(0.3);
        auto d = velvane::DialogUtil::currentDialog();
        ASSERT_TRUE(d);
        auto window = std::dynamic_pointer_cast<velvane::AlertDialogWindow>(d->window());
        ASSERT_TRUE(window);
        const auto& button = window->okButton();
        const rt::Point p = button->localToGlobal({button->buttonWidth() / 2, button->buttonHeight() / 2});
        headless->tap(p.x, p.y);
        headless->advanceSeconds(0.3);
    }

    // Logs the account in through the server as a mail user; returns the install token.
    std::string logIn(const std::string& mail = "neko@example.com", const std::string& password = "pw-1",
                      std::vector<std::string> providers = {"twitter", "email"}) {
        server.accounts().addUser(mail, password, std::move(providers));
        auto& account = AccountService::instance();
        std::string auth;
        account.getAuthToken("PURRLOFT", [&](const std::string& token) { auth = token; });
        EXPECT_TRUE(pump([&] { return !auth.empty(); }));
        bool done = false;
        account.loginWithMailPasswordCredentials(mail, password, [&] { done = true; }, nullptr);
        EXPECT_TRUE(pump([&] { return done; }));
        EXPECT_TRUE(account.isLogin());
        return auth;
    }

    bool consoleMentions(const std::string& text) const {
        return std::any_of(console.begin(), console.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::unique_ptr<rt::test::HeadlessApp> headless;
    std::unique_ptr<rt::test::UncaughtErrors> errors;
    std::unique_ptr<rt::native::FakeOverlays> overlays;
    std::shared_ptr<RpcApplicationSetting> setting;
    platform_server::PlatformServer server;
    std::unique_ptr<rt::net::Http> http;
    std::vector<std::string> console;
};

}  // namespace tovaro::test
