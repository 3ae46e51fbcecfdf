#pragma once
// What the desktop around the game offers it: the clipboard, and a short notice over the game
// (such as where a picture was saved). The window's backend answers while it is open; headless
// nothing does, and the inert default takes nothing.
#include <string>

namespace engine {

class DesktopShell {
public:
    virtual ~DesktopShell() = default;
    // False when there is no clipboard to take the text.
    virtual bool SetClipboardText(const std::string& /*text*/) { return false; }
    virtual void ShowNotice(const std::string& /*text*/) {}

    // The one installed, else the inert default.
    static DesktopShell& Get();
    static void Install(DesktopShell* shell);
    // Puts the default back if `shell` is the one installed (a backend that goes).
    static void Remove(const DesktopShell* shell);
};

}  // namespace engine
