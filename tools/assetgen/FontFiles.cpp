/*
 * Finds the font file for each face by probing fixed system paths in order and taking the first
 * that is a regular file.
 */
#include "FontFiles.h"

#include <filesystem>
#include <initializer_list>
#include <stdexcept>

namespace assetgen {

namespace {

std::string first(const Context& ctx, std::initializer_list<const char*> candidates) {
    // The override is returned as given, with no look at the disk.
    if (!ctx.fontFile.empty()) return ctx.fontFile;
    for (const char* candidate : candidates)
        if (std::filesystem::is_regular_file(candidate)) return candidate;
    throw std::runtime_error(
        "no Japanese font found (install fonts-ipafont-gothic or fonts-noto-cjk, or pass --font FILE)");
}

// A macro rather than an array, so the list can be spliced into a longer braced list after the
// paths a face prefers.
#define PURRLOFT_GOTHIC_FILES                                                               \
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf", \
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",                           \
        "/usr/share/fonts/opentype/noto/NotoSansCJKjp-Regular.otf",                         \
        "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc"

}  // namespace

std::string FontFiles::gothic(const Context& ctx) { return first(ctx, {PURRLOFT_GOTHIC_FILES}); }

std::string FontFiles::proportionalGothic(const Context& ctx) {
    return first(ctx, {"/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf", PURRLOFT_GOTHIC_FILES});
}

// The gothic paths close the list, so a machine without a mincho still gets a readable font
// instead of the exception.
std::string FontFiles::mincho(const Context& ctx) {
    return first(ctx, {"/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
                       "/usr/share/fonts/truetype/fonts-japanese-mincho.ttf",
                       "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", PURRLOFT_GOTHIC_FILES});
}

}  // namespace assetgen
