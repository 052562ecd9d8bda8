/*
 * Reads a property file into fields_, where a field's index is the position of its key in KEYS.
 * The constructor reads the text, and parse() splits it into lines and matches each against the
 * key prefixes. The getters in the header rely on the same positions, so KEYS, the getters and the
 * array size must change together.
 */
#include "velvane/util/CheckAndroidProp.h"

#include "runtime/storage/File.h"
#include "velvane/development/Console.h"

namespace velvane {

namespace {

// In the order they are tried; the two ending in "=" keep their longer neighbours apart.
constexpr std::array<const char*, 24> KEYS = {
    "ro.build.id",
    "ro.build.display.id",
    "ro.build.version.incremental",
    "ro.build.version.sdk",
    "ro.build.version.codename",
    "ro.build.version.release",
    "ro.build.date=",
    "ro.build.date.utc",
    "ro.build.type",
    "ro.build.user",
    "ro.build.host",
    "ro.build.tags",
    "ro.build.description",
    "ro.build.fingerprint",
    "ro.product.model",
    "ro.product.brand",
    "ro.product.name",
    "ro.product.device",
    "ro.product.board",
    "ro.product.cpu.abi=",
    "ro.product.cpu.abi2",
    "ro.product.manufacturer",
    "ro.product.locale.language",
    "ro.product.locale.region",
};

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement is never replaced again.
    for (size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
        text.replace(p, from.size(), to);
    return text;
}

}  // namespace

CheckAndroidProp::CheckAndroidProp(const std::string& path) {
    // An empty string marks a key that no line began with; an absent field is kept for a matching
    // line without "=".
    fields_.fill(std::string());
    std::string text;
    try {
        text = rt::File::readText(path);
    } catch (const std::exception&) {
        // A failed read leaves text empty and so takes the same exit as an empty file.
        Console::log("openerror");
    }
    if (text.empty()) return;
    // Success means that there was text to parse, not that a key was found.
    isSuccess_ = true;
    parse(text);
}

std::vector<std::string> CheckAndroidProp::convertStringToArray(std::string_view text) {
    // CR LF must go first: replacing the lone CRs before it would turn each pair into two LFs and
    // add empty lines.
    const std::string unified = replaceAll(replaceAll(std::string(text), "\r\n", "\n"), "\r", "\n");
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t p = unified.find('\n'); p != std::string::npos; p = unified.find('\n', start)) {
        lines.push_back(unified.substr(start, p - start));
        start = p + 1;
    }
    lines.push_back(unified.substr(start));
    return lines;
}

void CheckAndroidProp::parse(std::string_view text) {
    for (const std::string& line : convertStringToArray(text)) {
        for (size_t k = 0; k < KEYS.size(); ++k) {
            // rfind from position 0 tests the start of the line only, so an indented or
            // commented-out key does not match.
            if (line.rfind(KEYS[k], 0) != 0) continue;
            const size_t first = line.find('=');
            if (first == std::string::npos) {
                fields_[k].reset();
            } else {
                const size_t second = line.find('=', first + 1);
                // "ro.product.model=A=B" gives "A". When a key comes up on several lines, the last
                // one wins.
                fields_[k] = line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
            }
            break;
        }
    }
}

}  // namespace velvane
