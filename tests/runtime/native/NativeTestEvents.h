/*
 * Builds SDL events by hand, so that tests can pass input straight to a handler without a window
 * or an event queue. Each event starts zeroed, so fields a helper does not set read as zero.
 */
#pragma once
// SDL events as the window would deliver them, for the desktop overlays' input tests.
#include <SDL.h>

#include <cstring>
#include <string>

namespace rt::test {

inline SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.clicks = 1;
    return e;
}

inline SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL's wheel.x and wheel.y are scroll amounts, so the pointer position goes into mouseX and
// mouseY.
inline SDL_Event mouseWheel(int x, int y, int lines) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = lines;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    return e;
}

inline SDL_Event key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint32 type = SDL_KEYDOWN) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

inline SDL_Event textInput(const std::string& utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the buffer holds, so the last zeroed byte always ends the
    // string. Longer text is cut, possibly within a UTF-8 character.
    std::strncpy(e.text.text, utf8.c_str(), sizeof e.text.text - 1);
    return e;
}

inline SDL_Event textEditing(const std::string& utf8, int cursor) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    std::strncpy(e.edit.text, utf8.c_str(), sizeof e.edit.text - 1);
    // The cursor travels as the start of an empty selection.
    e.edit.start = cursor;
    e.edit.length = 0;
    return e;
}

}  // namespace rt::test
