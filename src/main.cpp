// The program: parses the command line, makes the runtime services the framework and the
// platform client reach (sound, HTTP, native overlays, the ad network, local notifications, camera
// roll, share sheet), starts the game and runs the main loop.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "purrloft/Purrloft.h"
#include "runtime/app/App.h"
#include "runtime/app/AppOptions.h"
#include "runtime/native/DesktopCameraRoll.h"
#include "runtime/native/DesktopNotifications.h"
#include "runtime/native/DesktopOverlays.h"
#include "runtime/native/DesktopShareSheet.h"
#include "runtime/native/SimulatedAdNetwork.h"
#include "runtime/net/CurlTransport.h"
#include "runtime/net/Http.h"
#include "runtime/sound/SoundMixer.h"

int main(int argc, char** argv) {
    rt::AppOptions options;
    try {
        options = rt::AppOptions::parse(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "purrloft: %s\n%s", e.what(), rt::AppOptions::usage());
        return 2;
    }
    if (options.help) {
        std::fputs(rt::AppOptions::usage(), stdout);
        return 0;
    }
    try {
        rt::App app(std::move(options));
        // Declared after the app and before the game, so they outlive the game and go before the app.
        rt::SoundMixer sound(app, rt::SoundMixer::createDefaultBackend(app));
        rt::net::Http http(app, std::make_unique<rt::net::CurlTransport>());
        rt::native::DesktopOverlays overlays(app, &http);
        rt::native::SimulatedAdNetwork ads(app);
        rt::native::DesktopNotifications notifications(app);
        rt::native::DesktopCameraRoll cameraRoll(app);
        // The overlays' clipboard is the system's with a window and their own headless.
        rt::native::DesktopShareSheet shareSheet(app, [&overlays](const std::string& text) {
            overlays.setClipboardText(text);
            return true;
        });
        purrloft::Purrloft game(app);
        return app.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "purrloft: %s\n", e.what());
        return 1;
    }
}
