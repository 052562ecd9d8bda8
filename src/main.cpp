// The program: parses the command line, makes the runtime services the framework and the
// platform client reach (sound, HTTP, native overlays, the ad network, local notifications, camera
// roll, share sheet), starts the game and runs the main loop.
#include <malloc.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <random>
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
#include "velvane/util/RandomUtil.h"

namespace {

// With the setting "random.seed" the game draws the same numbers on every run, so that a
// scripted run (where the button jumps, who moves in, the fever lottery) repeats exactly.
bool applyRandomSeed(const rt::AppOptions& options) {
    const std::string text = options.setting("random.seed");
    if (text.empty()) return true;
    uint64_t seed = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    auto engine = std::make_shared<std::mt19937_64>(seed);
    velvane::RandomUtil::setRandomSource([engine] { return static_cast<double>((*engine)() >> 11) * 0x1.0p-53; });
    return true;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures and sounds are decoded into buffers of megabytes that live briefly. Under the
    // allocator's sliding threshold such buffers come to be carved from the heap and stay with
    // the process once freed; a fixed threshold maps each apart and gives it back when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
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
    if (!applyRandomSeed(options)) {
        std::fprintf(stderr, "purrloft: random.seed expects a whole number, not \"%s\"\n",
                     options.setting("random.seed").c_str());
        return 2;
    }
    try {
        rt::App app(std::move(options));
        // Declared after the app and before the game, so they outlive the game and go before the app.
        rt::SoundMixer sound(app, rt::SoundMixer::createDefaultBackend(app));
        rt::net::Http http(app, std::make_unique<rt::net::CurlTransport>());
        rt::native::DesktopOverlays overlays(app, &http);
        rt::native::DesktopNotifications notifications(app);
        rt::native::DesktopCameraRoll cameraRoll(app);
        // The overlays' clipboard is the system's with a window and their own headless.
        rt::native::DesktopShareSheet shareSheet(app, [&overlays](const std::string& text) {
            overlays.setClipboardText(text);
            return true;
        });
        rt::native::SimulatedAdNetwork ads(app);
        purrloft::Purrloft game(app);
        return app.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "purrloft: %s\n", e.what());
        return 1;
    }
}
