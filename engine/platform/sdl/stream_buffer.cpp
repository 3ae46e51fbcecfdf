#include "engine/platform/sdl/stream_buffer.h"

namespace engine {

StreamBuffer::~StreamBuffer() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

void StreamBuffer::Bind() {
    if (!buffer_) glGenBuffers(1, &buffer_);
    glBindBuffer(target_, buffer_);
}

void StreamBuffer::Upload(const void* data, size_t bytes) {
    Bind();
    if (bytes > capacity_) {
        // Room to grow, so a slowly rising count does not reallocate every frame.
        capacity_ = bytes + bytes / 2;
        glBufferData(target_, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes > 0) glBufferSubData(target_, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine
