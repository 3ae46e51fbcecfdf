// The `orrery` page's program: starts the game and hands its frames to the browser. The page
// (index.html) calls the functions below for export, import and its tests.
#include <emscripten.h>

#include <string>

#include "web/web_game.h"

namespace {

WebGame* game = nullptr;  // the page's one game, which lives as long as the page

void RunFrame() {
    if (!game->Frame()) emscripten_cancel_main_loop();
}

// Strings handed to the page stay valid until the next call.
const char* Answer(std::string text) {
    static std::string answer;
    answer = std::move(text);
    return answer.c_str();
}

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void orrery_pause(int paused) { game->Pause(paused != 0); }
EMSCRIPTEN_KEEPALIVE const char* orrery_export() { return Answer(game->Export()); }
EMSCRIPTEN_KEEPALIVE const char* orrery_import(const char* text) { return Answer(game->Import(text)); }
EMSCRIPTEN_KEEPALIVE const char* orrery_scene() { return Answer(game->Scene()); }
EMSCRIPTEN_KEEPALIVE const char* orrery_point(const char* path) { return Answer(game->Point(path)); }
EMSCRIPTEN_KEEPALIVE const char* orrery_text(const char* path) { return Answer(game->Text(path)); }
}

int main() {
    game = new WebGame;
    if (!game->Start()) {
        EM_ASM(if (Module.orreryFailed) Module.orreryFailed(););
        return 1;
    }
    // The runtime stays after main returns; the browser calls the frames from now on.
    emscripten_set_main_loop(RunFrame, 0, false);
    return 0;
}
