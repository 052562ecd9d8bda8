/*
 * Sets up the platform's shared services in one pass, then leaves two event handlers behind: an
 * invocation can switch to the token-fetching scene, and an activation can repeat the fetch of the
 * application record. The static methods share one function-local State, which holds the event
 * connections and the flag for a login command that could not be acted on yet. Without a running
 * app the scheduler, the atlases and the events are left out, while scores and the error handler
 * are still set up from the setting.
 */
#include "tovaro/PlatformStartUp.h"

#include "runtime/app/App.h"
#include "runtime/base/Number.h"
#include "runtime/native/NativeDialogs.h"
#include "tovaro/Platform.h"
#include "tovaro/TovaroAtlasDefinition.h"
#include "tovaro/TovaroFukidashiAtlasDefinition.h"
#include "tovaro/account/GetAppTokenScene.h"
#include "tovaro/appli/InitApplicationThread.h"
#include "tovaro/score/local/HighScoreService.h"
#include "tovaro/thread/PlatformThread.h"
#include "velvane/Director.h"
#include "velvane/development/Console.h"
#include "velvane/display/texture/TextureManager.h"
#include "velvane/native_stage/NativeUi.h"

namespace tovaro {

namespace {

struct State {
    // pendingHook is connected only while a login command waits for a scene; the other two are
    // made in run.
    rt::ScopedConnection invokeConn, activateConn, pendingHook;
    bool loginPending = false;
};

State& state() {
    static State s;
    return s;
}

// Gives 0 when no app runs, so a fetch time stamped then is 0 as well.
double wallMs() {
    rt::App* app = rt::App::current();
    return app ? app->wallMs() : 0;
}

}  // namespace

void PlatformStartUp::run(Platform& platform, ApplicationSetting* setting,
                          ApplicationSetting::UncaughtErrorEvents* uncaughtErrorEvents) {
    rt::App* app = rt::App::current();
    // Has to come before startFetch at the end of run, which starts its thread only when the
    // scheduler is up.
    if (app) PlatformThread::startScheduler(*app);

    // The program or a test may have made the device's dialogs already; the desktop has none.
    if (!velvane::NativeUi::nativeDialogs()) {
        auto dialogs = std::make_shared<rt::native::UnsupportedDialogs>();
        // An implementation that reports no support is not installed, so nativeDialogs() stays
        // unset.
        if (dialogs->isSupported()) velvane::NativeUi::setNativeDialogs(dialogs);
    }

    // Without a running app there is no display to load the atlases for.
    if (app) {
        auto& textures = velvane::TextureManager::instance();
        textures.prepareLoadByInfo(Platform::tovaroAtlasDefinition());
        textures.prepareLoadByInfo(Platform::tovaroFukidashiAtlasDefinition());
    }

    if (setting) HighScoreService::init(setting->scoreOrder(), setting->localScoreLimit());

    if (app) {
        state().invokeConn = app->sigInvoke().add([](const std::vector<std::string>& args) { onInvoke(args); });
        state().activateConn = app->sigActivate().add([] { onActivate(); });
    }

    if (uncaughtErrorEvents && setting)
        platform.setGlobalErrorHandler(setting->createGlobalErrorHandler(*uncaughtErrorEvents));

    startFetch();
}

void PlatformStartUp::startFetch() {
    if (PlatformThread::isSchedulerStarted()) std::make_shared<InitApplicationThread>()->start();
    // Stamped when the fetch starts, not when it succeeds, so a failed fetch is not repeated
    // before the interval has passed.
    Platform::setLastFecthInfomationTime(wallMs());
}

std::string PlatformStartUp::commandOf(const std::string& argument) {
    const size_t first = argument.find("://");
    if (first == std::string::npos) return "";
    const size_t start = first + 3;
    const size_t second = argument.find("://", start);
    return argument.substr(start, second == std::string::npos ? std::string::npos : second - start);
}

void PlatformStartUp::onInvoke(const std::vector<std::string>& arguments) {
    velvane::Console::log("パラメータの数: " + rt::numberToString(static_cast<double>(arguments.size())));
    if (arguments.empty() || arguments[0].find("://") == std::string::npos) return;
    const std::string command = commandOf(arguments[0]);
    velvane::Console::log("command:" + command);
    if (command != "login") return;
    if (tryLogin()) return;
    // A cold start through the address: act once a scene runs and no switch is under way.
    State& s = state();
    s.loginPending = true;
    rt::App* app = rt::App::current();
    // A second login command during the wait finds the hook connected and adds no other.
    if (app && !s.pendingHook.get().connected())
        s.pendingHook = app->addFrameHook(rt::FramePhase::AfterDraw, [] {
            // Tried again after each drawn frame until it succeeds; then the hook removes itself,
            // so the scene is replaced once.
            if (tryLogin()) {
                state().loginPending = false;
                state().pendingHook.disconnect();
            }
        });
}

bool PlatformStartUp::tryLogin() {
    velvane::Director* director = velvane::Director::existing();
    if (!director || !director->isRunningScene() || director->isSwitchingScene()) return false;
    director->replaceScene(velvane::make<GetAppTokenScene>());
    return true;
}

bool PlatformStartUp::isLoginPending() { return state().loginPending; }

void PlatformStartUp::onActivate() {
    // With a fetch stamped at 1000000 ms, an activation at 1299999 does nothing and one at 1300000
    // fetches again.
    if (wallMs() - Platform::lastFecthInfomationTime() >= REFRESH_INTERVAL_MS) startFetch();
}

// The last fetch time is held by Platform and is not reset here.
void PlatformStartUp::resetForTest() {
    State& s = state();
    s.invokeConn.disconnect();
    s.activateConn.disconnect();
    s.pendingHook.disconnect();
    s.loginPending = false;
    HighScoreService::resetForTest();
}

}  // namespace tovaro
