// A compiled GLSL program with cached uniform locations.
#pragma once

#include <epoxy/gl.h>

#include <string>

#include <glm/glm.hpp>

namespace engine::gl {

class GlShader {
public:
    // Compiles and links; on failure `ok()` is false and `error()` holds the driver's log.
    GlShader(const char* vertexSource, const char* fragmentSource);
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    bool ok() const { return program_ != 0; }
    const std::string& error() const { return error_; }
    void Use() const { glUseProgram(program_); }
    GLint Location(const char* name) const { return glGetUniformLocation(program_, name); }

    static void Set(GLint loc, const glm::mat4& m) { glUniformMatrix4fv(loc, 1, GL_FALSE, &m[0][0]); }
    static void Set(GLint loc, const glm::mat3& m) { glUniformMatrix3fv(loc, 1, GL_FALSE, &m[0][0]); }
    static void Set(GLint loc, const glm::vec4& v) { glUniform4fv(loc, 1, &v[0]); }
    static void Set(GLint loc, const glm::vec3& v) { glUniform3fv(loc, 1, &v[0]); }
    static void Set(GLint loc, float f) { glUniform1f(loc, f); }
    static void Set(GLint loc, int i) { glUniform1i(loc, i); }

private:
    GLuint program_ = 0;
    std::string error_;
};

}  // namespace engine::gl
