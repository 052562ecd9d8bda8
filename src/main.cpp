// The program: parses the command line, starts the runtime's main loop and returns its exit code.
#include <cstdio>
#include <exception>

#include "runtime/app/App.h"
#include "runtime/app/AppOptions.h"
#include "velvane/Velvane.h"

int main(int argc, char** argv) {
    try {
        rt::App app(rt::AppOptions::parse(argc, argv));
        // Until the game's main class starts the framework itself, the callback shows no scene.
        velvane::Velvane::init(app.stage(), 320, 480, [] {});
        return app.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "purrloft: %s\n", e.what());
        return 1;
    }
}
