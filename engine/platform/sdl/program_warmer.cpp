#include "engine/platform/sdl/program_warmer.h"

#include <cstdint>

namespace engine {
namespace {

void Sampling(GLint minify) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

ProgramWarmer::ProgramWarmer() {
    const std::uint8_t pixel[4] = {0, 0, 0, 0};
    // Rows are read without padding. This is context state and stays set after the constructor.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // As the layer's texture.
    glGenTextures(1, &target_);
    glBindTexture(GL_TEXTURE_2D, target_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    Sampling(GL_NEAREST);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // As a sprite's: RGBA, mipmapped.
    glGenTextures(1, &sprite_);
    glBindTexture(GL_TEXTURE_2D, sprite_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // A 1 x 1 texture's full mipmap chain is its single level, so this filter works without
    // further uploads.
    Sampling(GL_LINEAR_MIPMAP_LINEAR);
    // As the glyph atlas: one channel.
    glGenTextures(1, &glyph_);
    glBindTexture(GL_TEXTURE_2D, glyph_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, pixel);
    Sampling(GL_LINEAR);
}

ProgramWarmer::~ProgramWarmer() {
    glDeleteFramebuffers(1, &framebuffer_);
    const GLuint textures[] = {target_, sprite_, glyph_};
    glDeleteTextures(3, textures);
}

// Leaves the framebuffer, viewport and scissor test changed; the caller has to set its own again
// afterwards.
void ProgramWarmer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, 1, 1);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
}

}  // namespace engine
