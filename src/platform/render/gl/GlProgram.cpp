/*
 * Compiles two shaders and links them into a program whose id belongs to one object at a time. A
 * failing step leaves the id at 0 and the reason in the error text. Moving hands the id over and
 * empties the source, so the program is deleted once, and that needs the GL context to be current.
 */
#include "platform/render/gl/GlProgram.h"

#include <utility>

namespace bl::gfx {
namespace {

GLuint Compile(GLenum type, const char* src, std::string& error) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    // A longer log is cut to the buffer size and stays null-terminated.
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GlProgram::GlProgram(const char* vs, const char* fs) {
  GLuint v = Compile(GL_VERTEX_SHADER, vs, error_);
  if (!v) return;
  GLuint f = Compile(GL_FRAGMENT_SHADER, fs, error_);
  if (!f) {
    glDeleteShader(v);
    return;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, v);
  glAttachShader(id_, f);
  glLinkProgram(id_);
  // Deleting an attached shader only marks it; it goes when the program does.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    error_ = std::string("link: ") + log;
    glDeleteProgram(id_);
    id_ = 0;
  }
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& o) noexcept
    : id_(std::exchange(o.id_, 0)), error_(std::move(o.error_)) {}

GlProgram& GlProgram::operator=(GlProgram&& o) noexcept {
  // Without this check, assigning an object to itself would delete the program it is meant to
  // keep.
  if (this != &o) {
    if (id_) glDeleteProgram(id_);
    id_ = std::exchange(o.id_, 0);
    error_ = std::move(o.error_);
  }
  return *this;
}

}  // namespace bl::gfx
