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
        if (auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        if (name == "headless") {
            o.headless = true;
            continue;
        }
        // Every other option takes a value: "--name value" or "--name=value".
        auto takeValue = [&](bool required) -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < argc && argv[i + 1] && std::string(argv[i + 1]).compare(0, 2, "--") != 0) {
                return std::string(argv[++i]);
            }
            if (required) throw ArgumentError("--" + name + " expects a value");
            return std::nullopt;
        };
        if (name == "frames") {
            o.frames = parseCount(name, *takeValue(true), 0);
        } else if (name == "width") {
            o.windowWidth = parseCount(name, *takeValue(true), 1);
        } else if (name == "height") {
            o.windowHeight = parseCount(name, *takeValue(true), 1);
        } else if (name == "screenshot") {
            o.screenshot = *takeValue(true);
        } else if (name == "os") {
            o.os = *takeValue(true);
        } else if (name == "data-dir") {
            o.dataDir = *takeValue(true);
        } else if (name == "assets") {
            o.assetsDir = *takeValue(true);
        } else if (name == "set") {
            const std::string pair = *takeValue(true);
            const auto eq = pair.find('=');
            if (eq == std::string::npos || eq == 0) {
                throw ArgumentError("--set expects KEY=VALUE, not \"" + pair + "\"");
            }
            o.settings[pair.substr(0, eq)] = pair.substr(eq + 1);
        } else {
            // An unknown option alone is a switch that is on.
            o.settings[name] = takeValue(false).value_or("true");
        }
    }
    return o;
}

std::string AppOptions::setting(const std::string& key, const std::string& fallback) const {
    auto it = settings.find(key);
    return it == settings.end() ? fallback : it->second;
}

}  // namespace rt
