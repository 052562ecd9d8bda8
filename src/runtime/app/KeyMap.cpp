/*
 * Looks up an SDL key symbol in two independent ways: keyCode() identifies the key whatever the
 * modifiers, while charCode() depends on shift and caps lock. Neither keeps state, and both test
 * ranges of consecutive symbols before single ones.
 */
#include "runtime/app/KeyMap.h"

#include <SDL.h>

#include "runtime/app/App.h"

namespace rt {

uint32_t KeyMap::keyCode(int32_t sym) {
    // SDL's letter symbols are lower-case ASCII and the codes are upper-case: SDLK_c is 2 past
    // SDLK_a and gives 67.
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<uint32_t>(sym - SDLK_a) + 65;
    if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<uint32_t>(sym - SDLK_0) + 48;
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<uint32_t>(sym - SDLK_F1) + 112;
    // SDL places keypad 0 after keypad 9, so it has its own case below; this formula would give it
    // 106, the code of keypad multiply.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return static_cast<uint32_t>(sym - SDLK_KP_1) + 97;
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Keyboard::BACK;
        case SDLK_MENU:
        case SDLK_APPLICATION: return Keyboard::MENU;
        case SDLK_BACKSPACE: return Keyboard::BACKSPACE;
        case SDLK_TAB: return Keyboard::TAB;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER: return Keyboard::ENTER;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return 16;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return 17;
        case SDLK_LALT:
        case SDLK_RALT: return 18;
        case SDLK_PAUSE: return 19;
        case SDLK_CAPSLOCK: return 20;
        case SDLK_SPACE: return Keyboard::SPACE;
        case SDLK_PAGEUP: return Keyboard::PAGE_UP;
        case SDLK_PAGEDOWN: return Keyboard::PAGE_DOWN;
        case SDLK_END: return Keyboard::END;
        case SDLK_HOME: return Keyboard::HOME;
        case SDLK_LEFT: return Keyboard::LEFT;
        case SDLK_UP: return Keyboard::UP;
        case SDLK_RIGHT: return Keyboard::RIGHT;
        case SDLK_DOWN: return Keyboard::DOWN;
        case SDLK_INSERT: return 45;
        case SDLK_DELETE: return Keyboard::DELETE_KEY;
        case SDLK_KP_0: return 96;
        case SDLK_KP_MULTIPLY: return 106;
        case SDLK_KP_PLUS: return 107;
        case SDLK_KP_MINUS: return 109;
        case SDLK_KP_PERIOD: return 110;
        case SDLK_KP_DIVIDE: return 111;
        case SDLK_SEMICOLON: return 186;
        case SDLK_EQUALS: return 187;
        case SDLK_COMMA: return 188;
        case SDLK_MINUS: return 189;
        case SDLK_PERIOD: return 190;
        case SDLK_SLASH: return 191;
        case SDLK_BACKQUOTE: return 192;
        case SDLK_LEFTBRACKET: return 219;
        case SDLK_BACKSLASH: return 220;
        case SDLK_RIGHTBRACKET: return 221;
        case SDLK_QUOTE: return 222;
        default: return 0;
    }
}

uint32_t KeyMap::charCode(int32_t sym, uint16_t mod) {
    const bool shift = (mod & KMOD_SHIFT) != 0;
    if (sym >= SDLK_a && sym <= SDLK_z) {
        // Shift and caps lock cancel each other: SDLK_a gives 65 with one of them and 97 with both
        // or neither.
        const bool upper = shift != ((mod & KMOD_CAPS) != 0);
        return static_cast<uint32_t>(sym) - (upper ? 32 : 0);
    }
    // Enter and Escape are handled before the shift test below, so they keep their codes while
    // shift is held.
    if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) return 13;
    if (sym == SDLK_ESCAPE) return 27;
    // These symbols equal their ASCII codes, so Tab gives 9. With shift the character depends on
    // the keyboard layout, which the symbol does not tell, so the result is 0, for space too.
    if (sym >= 8 && sym < 127 && !shift) return static_cast<uint32_t>(sym);
    return 0;
}

}  // namespace rt
