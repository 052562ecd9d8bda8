/*
 * Turns the command line into an AppOptions value in one left-to-right pass and looks up free-form
 * settings afterwards. Each argument is either a plain one, kept in order for the invoke event, or
 * an option whose name picks the field to fill. Numeric values go through parseCount, so a
 * malformed one throws ArgumentError before any options are returned. When an option is repeated,
 * the later value replaces the earlier one.
 */
#include "runtime/app/AppOptions.h"

#include <charconv>
#include <optional>

#include "runtime/base/Error.h"

namespace rt {

namespace {

int parseCount(const std::string& option, const std::string& text, int minimum) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The ptr check rejects trailing text: "12px" parses as 12 but stops at "p". Overflow shows up
    // in ec, and a leading space or plus sign is refused as well.
    if (text.empty() || ec != std::errc() || ptr != end || value < minimum) {
        throw ArgumentError("--" + option + (minimum > 0 ? " expects a positive" : " expects a non-negative") +
                            " whole number, not \"" + text + "\"");
    }
    return value;
}

}  // namespace

AppOptions AppOptions::parse(int argc, const char* const* argv) {
    AppOptions o;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i] ? argv[i] : "";
        // Tested before the length check below, which would otherwise file the two-character "-h"
        // under the plain arguments.
        if (!optionsEnded && arg == "-h") {
            o.help = true;
            continue;
        }
        if (optionsEnded || arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
            if (arg == "--") {
                optionsEnded = true;
                continue;
            }
            o.invokeArguments.push_back(arg);
            continue;
        }
        std::string name = arg.substr(2);
        std::optional<std::string> inlineValue;
        // Splits at the first "=" only, so "--set=KEY=VALUE" gives the name "set" and the value
        // "KEY=VALUE".
        if (auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        if (name == "headless" || name == "help") {
            if (inlineValue) throw ArgumentError("--" + name + " takes no value");
            (name == "help" ? o.help : o.headless) = true;
            continue;
        }
        // Every other option takes a value: "--name value" or "--name=value".
        auto takeValue = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            // A following argument that starts with "--" is taken as the next option, so such a
            // value must be written inline. "-1" does pass here and is left to parseCount to
            // refuse.
            if (i + 1 < argc && argv[i + 1] && std::string(argv[i + 1]).compare(0, 2, "--") != 0) {
                // Advances the loop's own index, so the value is not read again as an argument.
                return std::string(argv[++i]);
            }
            throw ArgumentError("--" + name + " expects a value");
        };
        if (name == "frames") {
            // Zero is accepted, but the default of -1 (no limit) can't be given explicitly.
            o.frames = parseCount(name, takeValue(), 0);
        } else if (name == "width") {
            o.windowWidth = parseCount(name, takeValue(), 1);
        } else if (name == "height") {
            o.windowHeight = parseCount(name, takeValue(), 1);
        } else if (name == "screenshot") {
            o.screenshot = takeValue();
        } else if (name == "input") {
            o.input = takeValue();
        } else if (name == "os") {
            o.os = takeValue();
        } else if (name == "data-dir") {
            o.dataDir = takeValue();
        } else if (name == "assets") {
            o.assetsDir = takeValue();
        } else if (name == "set") {
            const std::string pair = takeValue();
            const auto eq = pair.find('=');
            // An empty key is refused; an empty value, as in "KEY=", is stored.
            if (eq == std::string::npos || eq == 0) {
                throw ArgumentError("--set expects KEY=VALUE, not \"" + pair + "\"");
            }
            o.settings[pair.substr(0, eq)] = pair.substr(eq + 1);
        } else {
            throw ArgumentError("unknown option --" + name);
        }
    }
    return o;
}

const char* AppOptions::usage() {
    return "usage: purrloft [options] [URL]\n"
           "  --headless             no window: draw offscreen with the same code\n"
           "  --os STRING            the operating-system description the game reads (default Desktop)\n"
           "  --data-dir DIR         keep every file under DIR instead of the XDG folders\n"
           "  --assets DIR           read the built-in assets from DIR\n"
           "  --width N, --height N  window size in pixels (default 640 x 960)\n"
           "  --frames N             stop after N frames\n"
           "  --screenshot FILE      write the last frame to FILE (JPEG for .jpg/.jpeg, else PNG)\n"
           "  --input FILE           replay the scripted input in FILE on a fixed frame step\n"
           "  --set KEY=VALUE        a setting (server addresses and the like)\n"
           "  --help                 print this and exit\n"
           "  URL                    delivered to the game as an invoke event (potemaru-purrloft://login)\n";
}

std::string AppOptions::setting(const std::string& key, const std::string& fallback) const {
    // A key stored with an empty value counts as set and does not yield the fallback.
    auto it = settings.find(key);
    return it == settings.end() ? fallback : it->second;
}

}  // namespace rt
