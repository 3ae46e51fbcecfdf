/*
 * Builds GLSL programs from a vertex and a fragment source and hands out their uniform locations.
 * Build compiles both stages, links them and logs the driver's message on failure. Uniform
 * remembers each location by name, so the Set overloads ask GL once per name.
 */
#include "engine/platform/sdl/gl_program.h"

#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

// GL's length counts the closing zero. With no message the buffer still holds one zeroed char, so
// the result is an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1));
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

// GL joins the two strings in order, which keeps the #version line ahead of the source. Returns 0,
// a name GL gives no shader, on failure.
GLuint Compile(const char* name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const char* parts[] = {kGlslVersion, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    Log::Error(std::string("shader ") + name + " does not compile: " + InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so one run logs the errors of both. Deleting
    // shader 0 does nothing.
    if (!vertex || !fragment) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only marked here; GL frees them with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return true;
    Log::Error(std::string("shader ") + name + " does not link: " + InfoLog(program_, true));
    glDeleteProgram(program_);
    program_ = 0;
    return false;
}

GLint GlProgram::Uniform(const char* name) {
    if (auto it = uniforms_.find(name); it != uniforms_.end()) return it->second;
    // A name the program lacks gives -1, which is cached too, and glUniform calls ignore that
    // location.
    const GLint location = glGetUniformLocation(program_, name);
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace engine
