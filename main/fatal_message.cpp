/*
 * Writes the message to stderr in each build; the message box needs both an SDL build and
 * `window`.
 */
#include "main/fatal_message.h"

#include <cstdio>

#ifdef ORRERY_HAS_SDL
#include <SDL.h>
#endif

void ShowFatalMessage(const std::string& message, bool window) {
    std::fprintf(stderr, "orrery: %s\n", message.c_str());
#ifdef ORRERY_HAS_SDL
    if (window) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Orrery", message.c_str(), nullptr);
#else
    (void)window;
#endif
}
