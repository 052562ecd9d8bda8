// The local platform server: serves the maker's server interfaces on 127.0.0.1 so the game's
// online features work without the internet. Usage: platform-server [--port N] (0: any free
// port; the port is printed on the first line).
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform-server/LoopbackServer.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void onSignal(int) { stopRequested = 1; }
}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--port") == 0) port = std::atoi(argv[++i]);

    platform_server::LoopbackServer server;
    // The time service: seconds since the epoch as "st".
    server.route("GET", "/cgi-bin/json", [](const platform_server::ReceivedRequest&) {
        auto now = std::chrono::system_clock::now().time_since_epoch();
        double st = std::chrono::duration<double>(now).count();
        return platform_server::Reply::json(nlohmann::json{{"st", st}}.dump());
    });
    // The log collector takes one form field, body, and answers with plain text.
    server.route("POST", "/log", [](const platform_server::ReceivedRequest&) {
        return platform_server::Reply::text("OK");
    });
    // The network probe.
    server.route("GET", "/check.txt", [](const platform_server::ReceivedRequest&) {
        return platform_server::Reply::text("test");
    });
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
