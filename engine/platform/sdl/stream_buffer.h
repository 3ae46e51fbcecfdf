#pragma once
// A GL buffer refilled every frame. Its storage only grows: allocating a fresh store each
// frame costs page faults on software renderers, which shows in the frame time.
#include <cstddef>

#include "engine/platform/sdl/gl_api.h"

namespace engine {

class StreamBuffer {
public:
    explicit StreamBuffer(GLenum target) : target_(target) {}
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Binds the buffer to its target (creating it the first time).
    void Bind();
    // Binds and replaces the contents.
    void Upload(const void* data, size_t bytes);

private:
    GLenum target_;
    GLuint buffer_ = 0;
    size_t capacity_ = 0;
};

}  // namespace engine
