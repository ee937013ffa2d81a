/*
 * Creates, fills and deletes shader programs, buffers, vertex arrays and textures. Constructors
 * make the OpenGL object and destructors delete it, so its lifetime is that of its owner. Uploads
 * bind their object and leave it bound, which the code that sets attributes or texture parameters
 * afterwards depends on.
 */
#include "platform/render/gl/objects.h"

#include <array>
#include <stdexcept>
#include <string>

namespace clamber::gl {
namespace {

// The version has to be the very first thing in a shader, and fragment shaders have no default
// precision for floats.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
// Longer logs are cut off, the closing null included in the count.
constexpr std::size_t kLogLength = 1024;

/// Answers the compiler's complaints.
std::string AttachShader(GLuint program, GLenum stage, std::string_view body) {
  const std::string source = std::string(kPreamble).append(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  std::array<char, kLogLength> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  // An attached shader is only marked here; it goes when the program is deleted.
  glDeleteShader(shader);
  return log.data();
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
  _id = glCreateProgram();
  std::string complaints = AttachShader(_id, GL_VERTEX_SHADER, vertexSource);
  complaints += AttachShader(_id, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(_id);
  GLint linked = GL_FALSE;
  glGetProgramiv(_id, GL_LINK_STATUS, &linked);
  // Compile errors are not checked on their own: a shader that failed to compile makes the link
  // fail too. The logs of a program that links are dropped.
  if (linked == GL_TRUE) return;

  std::array<char, kLogLength> log{};
  glGetProgramInfoLog(_id, log.size(), nullptr, log.data());
  // The destructor does not run for an object whose constructor throws, so the program is deleted
  // here, once its log has been read.
  glDeleteProgram(_id);
  throw std::runtime_error("A shader was refused: " + complaints + log.data());
}

Program::~Program() { glDeleteProgram(_id); }

void Program::Set(const char* name, int value) const {
  // An unknown name gives location -1, which OpenGL silently ignores. Samplers are set through
  // this overload too, with their texture unit.
  glUniform1i(glGetUniformLocation(_id, name), value);
}

void Program::Set(const char* name, float value) const {
  glUniform1f(glGetUniformLocation(_id, name), value);
}

void Program::Set(const char* name, Vec2 value) const {
  glUniform2f(glGetUniformLocation(_id, name), value.x, value.y);
}

void Program::Set(const char* name, Vec3 value) const {
  glUniform3f(glGetUniformLocation(_id, name), value.x, value.y, value.z);
}

void Program::Set(const char* name, Vec4 value) const {
  glUniform4f(glGetUniformLocation(_id, name), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* name, Color value) const {
  Set(name, Vec4(value.r, value.g, value.b, value.a));
}

void Program::Set(const char* name, const Mat4& value) const {
  // The matrix is stored column by column, as OpenGL expects, so it is not transposed.
  glUniformMatrix4fv(glGetUniformLocation(_id, name), 1, GL_FALSE, &value[0].x);
}

Buffer::Buffer(GLenum target) : _target(target) { glGenBuffers(1, &_id); }

Buffer::~Buffer() { glDeleteBuffers(1, &_id); }

void Buffer::UploadBytes(std::span<const std::byte> bytes, GLenum usage) {
  // For an index buffer this also changes the vertex array that is bound, so the right one must be
  // bound beforehand.
  Bind();
  glBufferData(_target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

VertexArray::VertexArray() { glGenVertexArrays(1, &_id); }

VertexArray::~VertexArray() { glDeleteVertexArrays(1, &_id); }

void VertexArray::SetAttribute(GLuint location, int components, GLenum type, std::size_t stride,
                               std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Bytes are normalised, so that 255 arrives as 1.0; other types arrive as they are.
  glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE,
                        static_cast<GLsizei>(stride), BufferOffset(offset));
}

Texture2D::Texture2D() {
  glGenTextures(1, &_id);
  Bind();
  // The default filter wants mipmaps, and without them the texture would count as incomplete and
  // sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture2D::~Texture2D() { glDeleteTextures(1, &_id); }

void Texture2D::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _id);
}

void Texture2D::Upload(Vec2Int size, GLenum format, const void* pixels) {
  Bind();
  // Rows are packed tightly. By default each is taken to start at a multiple of 4 bytes, so an RGB
  // row of 3 pixels would be read as 12 bytes, not 9.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLint stored = format == GL_RED ? GL_R8 : format == GL_RGB ? GL_RGB8 : GL_RGBA8;
  glTexImage2D(GL_TEXTURE_2D, 0, stored, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace clamber::gl
