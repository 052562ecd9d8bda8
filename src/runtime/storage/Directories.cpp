#include "runtime/storage/Directories.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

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

// What `xdg-user-dir PICTURES` prints, or empty when it cannot be run or names no folder of its
// own (it answers $HOME for a folder that is not configured).
std::string xdgPicturesDirectory(const std::string& home) {
    int out[2];
    if (::pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string program = "xdg-user-dir", kind = "PICTURES";
    char* argv[] = {program.data(), kind.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    if (spawned == 0) {
        char buffer[512];
        for (;;) {
            const ssize_t n = ::read(out[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0 || text.size() > 4096) break;
            text.append(buffer, static_cast<size_t>(n));
        }
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) text.clear();
    }
    ::close(out[0]);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (text.empty() || text[0] != '/' || text.find('\n') != std::string::npos) return {};
    text = withSlash(text);
    return text == home ? std::string() : text;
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
        home_ = user_;
        documents_ = user_ + "Documents/";
        pictures_ = user_ + "Pictures/";
        applicationStorage_ = root_ + "storage/";
        cache_ = root_ + "cache/";
        temporary_ = root_ + "tmp/";
        return;
    }
    const std::string home = absoluteEnv("HOME").value_or("/tmp/");
    home_ = home;
    applicationStorage_ = absoluteEnv("XDG_DATA_HOME").value_or(home + ".local/share/") + kAppFolder;
    // What the game keeps under the user directory (its maker's folder with the caches, the iOS
    // documents) stays in the game's own data folder, never loose in the home directory.
    user_ = applicationStorage_ + "user/";
    documents_ = user_ + "Documents/";
    cache_ = absoluteEnv("XDG_CACHE_HOME").value_or(home + ".cache/") + kAppFolder;
    temporary_ = absoluteEnv("TMPDIR").value_or("/tmp/");
}

const std::string& Directories::picturesDirectory() const {
    if (!pictures_) {
        // The user's own pictures folder, not the game's user directory.
        const std::string xdg = xdgPicturesDirectory(home_);
        pictures_ = xdg.empty() ? home_ + "Pictures/" : xdg;
    }
    return *pictures_;
}

const Directories& Directories::current() { return currentSlot(); }

void Directories::setCurrent(const Directories& directories) { currentSlot() = directories; }

}  // namespace rt
