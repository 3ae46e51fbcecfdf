#pragma once
// Asks fontconfig for the game's fonts on a thread of its own from construction: it reads its
// whole cache (tens of milliseconds) and needs no window, so the display and the GL driver
// start meanwhile. When no thread can start, the fonts are looked up at Take (logged). The
// thread ends with its owner.
#include <future>
#include <string>

#include "engine/platform/sdl/font_set.h"

namespace engine {

class FontLookup {
public:
    explicit FontLookup(std::string uiFamily = FontSet::kUiFamily);
    FontLookup(const FontLookup&) = delete;
    FontLookup& operator=(const FontLookup&) = delete;

    // The files found (waits for the thread). Once only.
    FontSet::Files Take();
    const std::string& uiFamily() const { return uiFamily_; }

private:
    std::string uiFamily_;
    std::future<FontSet::Files> files_;  // its destructor waits for the thread
};

}  // namespace engine
