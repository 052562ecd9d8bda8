#include "runtime/storage/Directories.h"

#include <cstdlib>

namespace rt {

namespace {

constexpr const char* kAppFolder = "purrloft/";

std::string withSlash(std::string path) {
    if (path.empty() || path.back() != '/') path.push_back('/');
    return path;
}

// An environment variable as XDG reads it: unset, empty and relative values do not count.
std::optional<std::string> absoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/') return std::nullopt;
    return withSlash(value);
}

Directories& currentSlot() {
    static Directories current;
    return current;
}

}  // namespace

Directories::Directories(const std::optional<std::string>& root) {
    if (root && !root->empty()) {
        root_ = withSlash(*root);
        user_ = root_ + "user/";
        documents_ = user_ + "Documents/";
        applicationStorage_ = root_ + "storage/";
        cache_ = root_ + "cache/";
        temporary_ = root_ + "tmp/";
        return;
    }
    const std::string home = absoluteEnv("HOME").value_or("/tmp/");
    applicationStorage_ = absoluteEnv("XDG_DATA_HOME").value_or(home + ".local/share/") + kAppFolder;
    // What the game keeps under the user directory (its maker's folder with the caches, the iOS
    // documents) stays in the game's own data folder, never loose in the home directory.
    user_ = applicationStorage_ + "user/";
    documents_ = user_ + "Documents/";
    cache_ = absoluteEnv("XDG_CACHE_HOME").value_or(home + ".cache/") + kAppFolder;
    temporary_ = absoluteEnv("TMPDIR").value_or("/tmp/");
}

const Directories& Directories::current() { return currentSlot(); }

void Directories::setCurrent(const Directories& directories) { currentSlot() = directories; }

}  // namespace rt
