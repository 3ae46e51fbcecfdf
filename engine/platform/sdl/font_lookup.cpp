#include "engine/platform/sdl/font_lookup.h"

#include <system_error>

#include "engine/core/log.h"

namespace engine {

FontLookup::FontLookup(std::string uiFamily) : uiFamily_(std::move(uiFamily)) {
#ifndef __EMSCRIPTEN__  // a page has no threads, and its fonts are files it was given: nothing to wait for
    try {
        files_ = std::async(std::launch::async, [family = uiFamily_] { return FontSet::Find(family); });
    } catch (const std::system_error& error) {
        Log::Warning(std::string("fonts: no thread to look them up (") + error.what() + "): looking them up when needed");
    }
#endif
}

// get() empties the future, so another call would search again on the caller's thread.
FontSet::Files FontLookup::Take() { return files_.valid() ? files_.get() : FontSet::Find(uiFamily_); }

}  // namespace engine
