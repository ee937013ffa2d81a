// Something to draw into other than the window.
#pragma once

#include "platform/render/gl/objects.h"

namespace clamber::gl {

class Framebuffer : public Handle {
 public:
  Framebuffer() { glGenFramebuffers(1, &_id); }
  ~Framebuffer() { glDeleteFramebuffers(1, &_id); }

  [[nodiscard]] Vec2Int size() const { return _size; }

  /// Makes it the target of draws and reads, all of it.
  void Bind() const;

  /// Copies the colours to a framebuffer of the same size; 0 is the window's.
  void CopyTo(GLuint framebuffer) const;

 protected:
  Vec2Int _size;
};

/// Colours that can afterwards be sampled.
class TextureTarget : public Framebuffer {
 public:
  /// Does nothing if it has that size already. `format` is GL_RGBA or GL_RED.
  void Resize(Vec2Int size, GLenum format);

  [[nodiscard]] const Texture2D& texture() const { return _texture; }

 private:
  Texture2D _texture;
};

/// Colours and depth with several samples a pixel, which a copy averages.
class MultisampleTarget : public Framebuffer {
 public:
  MultisampleTarget();
  ~MultisampleTarget();

  /// Does nothing if it has that size already.
  void Resize(Vec2Int size);

 private:
  GLuint _color = 0;
  GLuint _depth = 0;
};

}  // namespace clamber::gl
