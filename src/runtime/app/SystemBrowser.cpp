/*
 * Checks an address and then sends it to one destination: the test opener if set, nowhere in a
 * headless run, else a new xdg-open process. The check comes first, so a test opener receives only
 * addresses that passed.
 */
#include "runtime/app/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <vector>

#include "runtime/app/App.h"

extern char** environ;

namespace rt {

namespace {

SystemBrowser::Opener& testOpener() {
    static SystemBrowser::Opener opener;
    return opener;
}

// Only text is lowered, so prefix must be given in lower case.
bool startsWithNoCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= text.size()) return false;
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Openers started earlier; reaped once they have ended, so none is left as a zombie.
std::vector<pid_t>& running() {
    static std::vector<pid_t> pids;
    return pids;
}

void reapEnded() {
    auto& pids = running();
    // waitpid() returns 0 while the child runs, its pid once it has ended and -1 on an error; the
    // last two both take it off the list.
    std::erase_if(pids, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

void spawnOpener(const std::string& url) {
    reapEnded();
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "SystemBrowser: xdg-open could not be started\n");
        return;
    }
    running().push_back(pid);
}

}  // namespace

bool SystemBrowser::isAllowed(const std::string& url, bool allowMailto) {
    // Unsigned, because bytes above 0x7F could be negative as plain char and be refused as control
    // characters.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7F) return false;
    if (startsWithNoCase(url, "https://") || startsWithNoCase(url, "http://")) return true;
    return allowMailto && startsWithNoCase(url, "mailto:");
}

bool SystemBrowser::navigateToURL(const std::string& url, bool allowMailto) {
    if (!isAllowed(url, allowMailto)) return false;
    if (testOpener()) {
        testOpener()(url);
        return true;
    }
    const App* app = App::current();
    if (app && app->options().headless) return true;
    spawnOpener(url);
    // True means the address was accepted; a failed start of xdg-open is only printed.
    return true;
}

void SystemBrowser::setOpenerForTest(Opener opener) { testOpener() = std::move(opener); }

}  // namespace rt
