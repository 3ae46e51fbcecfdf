#pragma once

#include "engine/platform/sdl/gl_api.h"
// A one-pixel target in the HUD layer's format, with small textures sampled the way sprites
// and glyphs are. A software driver compiles a program for each state it meets at its first
// draw, not at link time; drawing each HUD program here once during the logo keeps those
// compiles out of the game's first frames.

namespace engine {

class ProgramWarmer {
public:
    ProgramWarmer();
    ~ProgramWarmer();
    ProgramWarmer(const ProgramWarmer&) = delete;
    ProgramWarmer& operator=(const ProgramWarmer&) = delete;

    // Binds the one-pixel target, scissored to it.
    void Bind() const;
    GLuint sprite() const { return sprite_; }
    GLuint glyph() const { return glyph_; }

private:
    GLuint framebuffer_ = 0;
    GLuint target_ = 0;
    GLuint sprite_ = 0;
    GLuint glyph_ = 0;
};

}  // namespace engine
