// Things to draw into.
#pragma once

#include "platform/render/gl/objects.h"

namespace clamber::gl {

class Framebuffer : public Handle {
 public:
  [[nodiscard]] Vec2Int size() const { return _size; }

  /// Makes it the target of draws and reads, all of it.
  void Bind() const;

  /// Copies the colours to a framebuffer of the same size.
  void CopyTo(const Framebuffer& other) const;

 protected:
  Framebuffer() = default;
  ~Framebuffer() { glDeleteFramebuffers(1, &_id); }

  Vec2Int _size;
};

/// The window's own colours.
class WindowTarget : public Framebuffer {
 public:
  WindowTarget();

  void Resize(Vec2Int size) { _size = size; }

  /// Whether a MultisampleTarget can be copied to it, which needs the very same pixel format.
  [[nodiscard]] bool takesSamples() const { return _takesSamples; }

 private:
  bool _takesSamples;
};

/// Colours that can afterwards be sampled.
class TextureTarget : public Framebuffer {
 public:
  TextureTarget() { glGenFramebuffers(1, &_id); }

  /// Does nothing if it has that size already. `format` is as for Texture2D::Upload.
  void Resize(Vec2Int size, GLenum format);

  [[nodiscard]] const Texture2D& texture() const { return _texture; }

 private:
  Texture2D _texture;
};

/// Colours without alpha, and depth, with several samples a pixel, which a copy averages.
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
