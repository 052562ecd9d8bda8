#pragma once
// The pictures of the interface controls' default look: where the asset generator writes their
// atlas, and the one table of their names, sizes and stretchable parts that the generator draws
// from and the theme cuts its slice textures by.
#include <cstdint>
#include <string_view>

#include "runtime/base/Geom.h"

namespace rt::controls {

struct ThemeFiles {
    static constexpr const char* XML = "controls/theme.xml";
    static constexpr const char* SHEET = "controls/theme.png";  // the XML names it as "theme.png"
    static constexpr const char* ATLAS = "theme";
};

struct ThemePicture {
    const char* name;
    double width, height;  // points
    // Nine-slice pictures: the stretchable inner rectangle. Three-slice pictures: x is the fixed
    // first part and width the stretchable middle along the picture's long side.
    Rectangle grid;
    // The plain colour (0xAARRGGBB) that stands in when the atlas cannot be read.
    uint32_t fallback;
};

inline constexpr ThemePicture kThemePictures[] = {
    {"button_up", 60, 36, {14, 12, 32, 12}, 0xFFFFD46B},
    {"button_down", 60, 36, {14, 12, 32, 12}, 0xFFE8AE3C},
    {"button_disabled", 60, 36, {14, 12, 32, 12}, 0xFFC4C4D0},
    {"item_up", 40, 40, {6, 6, 28, 26}, 0xFFFFFBF0},
    {"item_down", 40, 40, {6, 6, 28, 26}, 0xFFFFEDB0},
    {"item_selected", 40, 40, {6, 6, 28, 26}, 0xFFD9F5EA},
    {"panel", 40, 40, {14, 14, 12, 12}, 0xFFFFFFFF},
    {"picker_button", 60, 32, {12, 12, 36, 8}, 0xFFFFFFFF},
    {"picker_arrow", 12, 8, {0, 0, 12, 8}, 0xFF3B3350},
    {"toggle_on", 76, 32, {16, 44, 0, 0}, 0xFF8EE3C8},
    {"toggle_off", 76, 32, {16, 44, 0, 0}, 0xFFC4C4D0},
    {"toggle_thumb", 32, 32, {0, 0, 32, 32}, 0xFFFFFFFF},
    {"arrow_up", 20, 11, {0, 0, 20, 11}, 0xFFFFFFFF},
    {"arrow_down", 20, 11, {0, 0, 20, 11}, 0xFFFFFFFF},
    {"arrow_left", 11, 20, {0, 0, 11, 20}, 0xFFFFFFFF},
    {"arrow_right", 11, 20, {0, 0, 11, 20}, 0xFFFFFFFF},
};

// The table entry of that name, or null.
constexpr const ThemePicture* findThemePicture(std::string_view name) {
    for (const ThemePicture& p : kThemePictures) {
        if (name == p.name) return &p;
    }
    return nullptr;
}

}  // namespace rt::controls
