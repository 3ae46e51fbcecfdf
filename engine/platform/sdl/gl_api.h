#pragma once
// The GL the renderers draw with: OpenGL 3.3 core through libepoxy on the desktop, OpenGL ES
// 3.0 (WebGL2) in the browser. Shaders are written once for both, without a #version line:
// GlProgram puts the right one first.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
// GLSL ES asks for precisions; high ones everywhere keep the desktop's arithmetic.
inline constexpr const char* kGlslVersion = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
inline constexpr const char* kGlslVersion = "#version 330 core\n";
#endif

// Several ranges of the bound buffers in one call where GL has one (WebGL2 has not).
inline void MultiDrawElements(GLenum mode, const GLsizei* counts, GLenum type, const void* const* starts, GLsizei ranges) {
#ifdef __EMSCRIPTEN__
    for (GLsizei i = 0; i < ranges; ++i) glDrawElements(mode, counts[i], type, starts[i]);
#else
    glMultiDrawElements(mode, counts, type, starts, ranges);
#endif
}

inline void MultiDrawArrays(GLenum mode, const GLint* firsts, const GLsizei* counts, GLsizei ranges) {
#ifdef __EMSCRIPTEN__
    for (GLsizei i = 0; i < ranges; ++i) glDrawArrays(mode, firsts[i], counts[i]);
#else
    glMultiDrawArrays(mode, firsts, counts, ranges);
#endif
}

}  // namespace engine
