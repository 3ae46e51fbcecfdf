#pragma once
// A linked GLSL program with its uniform locations looked up once.
#include <map>
#include <string>

#include "engine/platform/sdl/gl_api.h"
#include "engine/scene/math.h"

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links sources written without a #version line (kGlslVersion goes first);
    // false (and a log line with the compiler's words) on failure.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
    void Use() const { glUseProgram(program_); }
    bool valid() const { return program_ != 0; }

    GLint Uniform(const char* name);
    void Set(const char* name, int value) { glUniform1i(Uniform(name), value); }
    void Set(const char* name, float value) { glUniform1f(Uniform(name), value); }
    void Set(const char* name, vec2 value) { glUniform2fv(Uniform(name), 1, &value.x); }
    void Set(const char* name, vec3 value) { glUniform3fv(Uniform(name), 1, &value.x); }
    void Set(const char* name, vec4 value) { glUniform4fv(Uniform(name), 1, &value.x); }
    void Set(const char* name, const mat4& value) { glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, &value[0][0]); }

private:
    GLuint program_ = 0;
    std::map<std::string, GLint, std::less<>> uniforms_;
};

// Points vertex attribute `slot` at `size` floats, `offset` bytes into each vertex of the
// bound array buffer.
template <typename Vertex>
void FloatAttribute(GLuint slot, GLint size, size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace engine
