#pragma once
#include <string>

// A reason the game cannot start: one line on stderr and, for a player who started the
// window, the same line in a message box.
void ShowFatalMessage(const std::string& message, bool window);
