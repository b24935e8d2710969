/*
 * Builds a program from two GLSL sources, collecting compile and link logs in one string; a
 * program id of 0 means the build failed.
 */
#include "engine/render/desktop/GlShader.h"

namespace engine::gl {
namespace {

GLuint Compile(GLenum type, const char* src, std::string& error) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        // Appended, not assigned, so the logs of both stages survive when both fail; a log over
        // 2047 characters is cut.
        error += log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlShader::GlShader(const char* vertexSource, const char* fragmentSource) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error_);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error_);
    if (vs && fs) {
        GLuint p = glCreateProgram();
        glAttachShader(p, vs);
        glAttachShader(p, fs);
        glLinkProgram(p);
        GLint ok = 0;
        glGetProgramiv(p, GL_LINK_STATUS, &ok);
        if (ok) {
            program_ = p;
        } else {
            char log[2048];
            glGetProgramInfoLog(p, sizeof log, nullptr, log);
            error_ += log;
            glDeleteProgram(p);
        }
    }
    // A linked program keeps its attached shaders alive, so deleting them here only drops this
    // code's hold.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

GlShader::~GlShader() {
    if (program_) glDeleteProgram(program_);
}

}  // namespace engine::gl
