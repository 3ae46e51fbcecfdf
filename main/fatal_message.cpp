#include "main/fatal_message.h"

#include <cstdio>

#ifdef ORRERY_HAS_SDL
#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/app/quit_signals.h"
#endif

namespace {

#ifdef ORRERY_HAS_SDL
// The box runs in a child of its own, since its event loop hears no signals: the game waits
// for it and takes it down when asked to quit (SIGTERM, SIGINT), as a running game would end.
void ShowBoxUntilClosedOrQuit(const std::string& message) {
    const pid_t box = fork();
    if (box > 0) setpgid(box, box);  // also here, so the group exists before any kill
    if (box < 0) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Orrery", message.c_str(), nullptr);
        return;
    }
    if (box == 0) {
        setpgid(0, 0);  // a group of its own, so that a helper the box runs (zenity) goes with it
        for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) ::signal(signal, SIG_DFL);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Orrery", message.c_str(), nullptr);
        _exit(0);
    }
    constexpr auto kPoll = std::chrono::milliseconds(20);
    while (waitpid(box, nullptr, WNOHANG) == 0) {
        if (engine::QuitSignals::Received() != 0) {
            kill(-box, SIGTERM);
            waitpid(box, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(kPoll);
    }
}
#endif

}  // namespace

void ShowFatalMessage(const std::string& message, bool window) {
    std::fprintf(stderr, "orrery: %s\n", message.c_str());
#ifdef ORRERY_HAS_SDL
    if (window) ShowBoxUntilClosedOrQuit(message);
#else
    (void)window;
#endif
}
