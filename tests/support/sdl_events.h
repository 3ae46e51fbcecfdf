#pragma once
// The SDL events the desktop's input tests send, in window points (from the top-left like SDL's).
#include <SDL.h>

namespace test_support {

inline SDL_Event MouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

inline SDL_Event MouseWheel(float notches) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseY = notches;
    event.wheel.y = static_cast<Sint32>(notches);
    return event;
}

inline SDL_Event KeyEvent(SDL_Keycode code, Uint32 type) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    return event;
}

}  // namespace test_support
