// Generates every built-in asset into the folder given with --out.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "Generators.h"
#include "LiteralScanner.h"

// Exits with 2 when no output folder is given, 1 when a step throws, and 0 otherwise.
int main(int argc, char** argv) {
    assetgen::Context ctx;
    // Arguments are read in pairs: an unknown option is skipped with its value, and a last option
    // without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--src") == 0) ctx.srcDir = argv[i + 1];
        else if (std::strcmp(argv[i], "--out") == 0) ctx.outDir = argv[i + 1];
        else if (std::strcmp(argv[i], "--font") == 0) ctx.fontFile = argv[i + 1];
    }
    if (ctx.outDir.empty()) {
        std::fprintf(stderr, "usage: assetgen --src DIR --out DIR [--font FILE]\n");
        return 2;
    }
    try {
        // The scan fills the context before the generators receive it. An exception in one step
        // skips the steps after it.
        if (!ctx.srcDir.empty()) ctx.literalChars = assetgen::LiteralScanner::scanTree(ctx.srcDir);
        assetgen::generateFonts(ctx);
        assetgen::generateAtlases(ctx);
        assetgen::generateSounds(ctx);
        assetgen::generatePlatformAssets(ctx);
        assetgen::generateIntroAssets(ctx);
        assetgen::generateControlsTheme(ctx);
        assetgen::generateAdAssets(ctx);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
