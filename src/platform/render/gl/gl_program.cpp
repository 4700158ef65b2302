/*
 * Compiles a vertex and a fragment shader, links them into one program and hands it over as an
 * owning object, or returns an error holding the driver's log. Build runs Compile for both stages,
 * and each failure path deletes the GL objects made so far. All of it needs a current GL context,
 * the destructor included.
 */
#include "platform/render/gl/gl_program.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <utility>

namespace tank {
namespace {

// GL counts the terminating NUL in the log length, so "bad\n" reports 5; the loop at the end trims
// that back to "bad".
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one byte, so an object without a log still gives a valid buffer and ends up as an
    // empty string.
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, log.data());
    else glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

Result<GLuint> Compile(const std::string& name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    Error error{name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") + " shader: " + InfoLog(shader, false)};
    glDeleteShader(shader);
    return error;
}

}  // namespace

Result<GlProgram> GlProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    Result<GLuint> vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    if (!vertex) return Error{vertex.Message()};
    Result<GLuint> fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!fragment) {
        glDeleteShader(*vertex);
        return Error{fragment.Message()};
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, *vertex);
    glAttachShader(program, *fragment);
    glLinkProgram(program);
    // Deleting an attached shader only flags it; GL frees it along with the program, so neither
    // path below has to.
    glDeleteShader(*vertex);
    glDeleteShader(*fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Error error{name + " program: " + InfoLog(program, true)};
        glDeleteProgram(program);
        return error;
    }
    return GlProgram(program);
}

// The program held before goes to `other` and is deleted when that object dies.
GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    std::swap(_id, other._id);
    return *this;
}

GlProgram::~GlProgram() {
    if (_id) glDeleteProgram(_id);
}

void GlProgram::Use() const { glUseProgram(_id); }

int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

}  // namespace tank
