// Owners of OpenGL objects. Like all of this folder, they are private to the platform and need a
// current context from construction to destruction.
#pragma once

#include <bit>
#include <span>
#include <string_view>

#include <GLES3/gl3.h>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace clamber::gl {

/// OpenGL takes offsets into a bound buffer as pointers.
inline const void* BufferOffset(std::size_t bytes) { return std::bit_cast<const void*>(bytes); }

class Handle {
 public:
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  [[nodiscard]] GLuint id() const { return _id; }

 protected:
  Handle() = default;
  ~Handle() = default;

  GLuint _id = 0;
};

class Program : public Handle {
 public:
  /// The sources leave out the version and precision lines. Raises std::runtime_error with the
  /// compiler's log.
  Program(std::string_view vertexSource, std::string_view fragmentSource);
  ~Program();

  void Use() const { glUseProgram(_id); }

  // Uniforms of the program in use. One that the program lacks is ignored.
  void Set(const char* name, int value) const;
  void Set(const char* name, float value) const;
  void Set(const char* name, Vec2 value) const;
  void Set(const char* name, Vec3 value) const;
  void Set(const char* name, Vec4 value) const;
  void Set(const char* name, Color value) const;
  void Set(const char* name, const Mat4& value) const;
};

class Buffer : public Handle {
 public:
  /// An index buffer belongs to the vertex array that is bound when it is.
  explicit Buffer(GLenum target);
  ~Buffer();

  void Bind() const { glBindBuffer(_target, _id); }

  /// Binds the buffer and replaces its contents.
  template <class Items>
  void Upload(const Items& items, GLenum usage = GL_STREAM_DRAW) {
    UploadBytes(std::as_bytes(std::span(items)), usage);
  }

 private:
  void UploadBytes(std::span<const std::byte> bytes, GLenum usage);

  GLenum _target;
};

class VertexArray : public Handle {
 public:
  VertexArray();
  ~VertexArray();

  void Bind() const { glBindVertexArray(_id); }

  /// Feeds an attribute of the bound array from the bound vertex buffer. Bytes arrive in [0, 1].
  static void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride,
                           std::size_t offset);
};

class Texture2D : public Handle {
 public:
  /// Filtered linearly and clamped at its edges.
  Texture2D();
  ~Texture2D();

  void Bind(int unit = 0) const;

  /// Binds the texture and replaces its image. `format` is GL_RGBA, GL_RGB or GL_RED, a byte a
  /// channel; null pixels leave the image undefined.
  void Upload(Vec2Int size, GLenum format, const void* pixels);
};

}  // namespace clamber::gl
