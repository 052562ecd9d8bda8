/*
 * Checks two mappings from SDL key symbols against tables: one to the key codes of keyboard
 * events, which takes no modifiers, and one to character codes, which depends on them. In both, 0
 * stands for no code.
 */
#include "runtime/app/KeyMap.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "runtime/app/App.h"

namespace rt {
namespace {

TEST(KeyMapTest, KeyCodesAsTheRuntimeNumbersThem) {
    struct Case {
        SDL_Keycode sym;
        uint32_t code;
    };
    // SDL letter symbols are lower-case characters, so SDLK_a is 97 while its key code is 65. Main
    // and keypad Enter share 13, but the keypad digits have codes of their own: 0 is 96 there and
    // 48 in the main row.
    const Case cases[] = {
        {SDLK_ESCAPE, Keyboard::BACK}, {SDLK_AC_BACK, 16777238}, {SDLK_a, 65},      {SDLK_z, 90},
        {SDLK_0, 48},                  {SDLK_9, 57},             {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13},
        {SDLK_BACKSPACE, 8},           {SDLK_TAB, 9},            {SDLK_SPACE, 32},  {SDLK_LEFT, 37},
        {SDLK_UP, 38},                 {SDLK_RIGHT, 39},         {SDLK_DOWN, 40},   {SDLK_DELETE, 46},
        {SDLK_HOME, 36},               {SDLK_END, 35},           {SDLK_PAGEUP, 33}, {SDLK_PAGEDOWN, 34},
        {SDLK_F1, 112},                {SDLK_F12, 123},          {SDLK_KP_0, 96},   {SDLK_KP_9, 105},
        {SDLK_LSHIFT, 16},             {SDLK_RCTRL, 17},         {SDLK_MENU, Keyboard::MENU},
        {SDLK_COMMA, 188},             {SDLK_PERIOD, 190},       {SDLK_SLASH, 191},
        {SDLK_UNKNOWN, 0},             {SDLK_F24, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyMap::keyCode(c.sym), c.code) << SDL_GetKeyName(c.sym);
}

TEST(KeyMapTest, CharacterCodesFollowShiftAndCapsLock) {
    struct Case {
        SDL_Keycode sym;
        uint16_t mod;
        uint32_t charCode;
    };
    // Shift and Caps Lock cancel each other for a letter. A shifted 5 gives 0, neither the digit
    // nor a symbol.
    const Case cases[] = {
        {SDLK_a, KMOD_NONE, 'a'},   {SDLK_a, KMOD_LSHIFT, 'A'},         {SDLK_a, KMOD_CAPS, 'A'},
        {SDLK_a, KMOD_CAPS | KMOD_RSHIFT, 'a'}, {SDLK_5, KMOD_NONE, '5'}, {SDLK_SPACE, KMOD_NONE, ' '},
        {SDLK_RETURN, KMOD_NONE, 13}, {SDLK_ESCAPE, KMOD_NONE, 27},     {SDLK_LEFT, KMOD_NONE, 0},
        {SDLK_5, KMOD_LSHIFT, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyMap::charCode(c.sym, c.mod), c.charCode) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
    }
}

}  // namespace
}  // namespace rt
