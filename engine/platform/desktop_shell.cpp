/*
 * Hands out the installed shell, which it does not own, or a do-nothing one.
 */
#include "engine/platform/desktop_shell.h"

namespace engine {
namespace {

DesktopShell inert;
DesktopShell* installed = nullptr;

}  // namespace

DesktopShell& DesktopShell::Get() { return installed ? *installed : inert; }

void DesktopShell::Install(DesktopShell* shell) { installed = shell; }

void DesktopShell::Remove(const DesktopShell* shell) {
    // A shell that was already replaced leaves its successor installed.
    if (installed == shell) installed = nullptr;
}

}  // namespace engine
