// The local platform server: serves the maker's server interfaces on 127.0.0.1 so the game's
// online features work without the internet.
// Usage: platform-server [--port N] [--user MAIL:PASSWORD]... [--web-login MAIL] [--application ID=FILE]...
//        and the content and fault options of ServerOptions
//   --port N       0 (the default): any free port; the port is printed on the first line.
//   --user         a mail account that can log in (none is built in).
//   --web-login    a --user taken as logged in on the platform's web pages: an app that comes back
//                  through its login address ("getAppTokens") is logged in as that user.
//   --application  the application record (a JSON object) answered for that application id;
//                  other ids get a default record with weights for AdMob.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform-server/PlatformServer.h"
#include "platform-server/ServerOptions.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void onSignal(int) { stopRequested = 1; }

int usage(const char* message) {
    std::fprintf(stderr, "platform-server: %s\n", message);
    std::fprintf(stderr,
                 "usage: platform-server [--port N] [--user MAIL:PASSWORD]... [--web-login MAIL] "
                 "[--application ID=FILE]...\n");
    std::fprintf(stderr, "       %s\n", platform_server::ServerOptions::usage());
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string webLogin;
    platform_server::PlatformServer server;
    server.content().setAssetsDir(platform_server::ServerOptions::defaultAssetsDir());
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return usage(("missing value of " + option).c_str());
        const std::string value = argv[++i];
        if (option == "--port") {
            char* end = nullptr;
            const long n = std::strtol(value.c_str(), &end, 10);
            if (*end != '\0' || n < 0 || n > 65535) return usage("the port must be a number from 0 to 65535");
            port = static_cast<int>(n);
        } else if (option == "--user") {
            const auto colon = value.find(':');
            if (colon == std::string::npos || colon == 0) return usage("--user takes MAIL:PASSWORD");
            server.accounts().addUser(value.substr(0, colon), value.substr(colon + 1));
        } else if (option == "--web-login") {
            webLogin = value;
        } else if (option == "--application") {
            const auto eq = value.find('=');
            if (eq == std::string::npos || eq == 0) return usage("--application takes ID=FILE");
            std::ifstream in(value.substr(eq + 1));
            std::stringstream text;
            text << in.rdbuf();
            const auto record = nlohmann::json::parse(text.str(), nullptr, false);
            if (!in.is_open() || record.is_discarded() || !record.is_object())
                return usage(("cannot read a JSON object from " + value.substr(eq + 1)).c_str());
            server.setApplication(value.substr(0, eq), record);
        } else {
            try {
                if (!platform_server::ServerOptions::apply(server, option, value))
                    return usage(("unknown option " + option).c_str());
            } catch (const std::invalid_argument& e) {
                return usage(e.what());
            }
        }
    }
    if (!server.accounts().setWebLogin(webLogin)) return usage(("--web-login names no --user: " + webLogin).c_str());
    try {
        port = server.start(port);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "platform-server: %s\n", e.what());
        return 1;
    }
    std::printf("%d\n", port);
    std::fflush(stdout);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.stop();
    return 0;
}
