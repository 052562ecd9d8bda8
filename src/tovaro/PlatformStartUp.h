#pragma once
// The steps Platform::init runs once after storing the settings record: the thread scheduler,
// the native dialogs, the platform atlases, the local high scores, the application's invoke and
// activate events, the error handler and the first fetch of the application record. Later the
// invoke event acts on the custom-URL command "login" and the activate event refreshes the
// application record at most every REFRESH_INTERVAL_MS from the start of the last fetch.
#include <string>
#include <vector>

#include "tovaro/ApplicationSetting.h"

namespace tovaro {

class Platform;

class PlatformStartUp {
public:
    PlatformStartUp() = delete;

    static constexpr double REFRESH_INTERVAL_MS = 300000;

    static void run(Platform& platform, ApplicationSetting* setting,
                    ApplicationSetting::UncaughtErrorEvents* uncaughtErrorEvents);

    // The invoke event: writes the argument count and the command to the console and replaces
    // the running scene by the token-fetching scene for "login". A command that comes before any
    // scene runs, or while a switch is under way, waits for a running scene and an idle switch.
    static void onInvoke(const std::vector<std::string>& arguments);
    // The activate event.
    static void onActivate();
    // The piece of the first argument after its first "://", up to a second one; empty without.
    static std::string commandOf(const std::string& argument);
    // Whether a "login" command waits for a scene.
    static bool isLoginPending();

    // Tests: unhook the events and forget a waiting command.
    static void resetForTest();

private:
    static void startFetch();
    static bool tryLogin();
};

}  // namespace tovaro
