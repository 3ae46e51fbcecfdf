#pragma once
// SIGTERM, SIGINT, SIGHUP and SIGQUIT end the game through its normal quit path: the handler
// only raises a flag, and the frame loop asks the world to quit when it sees it, so the store
// is saved as on any other quit. While no QuitSignals object lives, the signals keep their
// previous handling.
namespace engine {

class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The signal that asked to quit, or 0.
    static int Received();
};

}  // namespace engine
