/*
 * Sets up framebuffers for the window, for textures and for multisampled drawing, and copies
 * colours between them. The sized targets allocate their storage in Resize(), which has to come
 * before drawing into them. Binding, copying and an actual resize all change the current
 * framebuffer, so a target must be bound again before it is drawn into.
 */
#include "platform/render/gl/render_target.h"

#include <stdexcept>

#include <fmt/core.h>

namespace clamber::gl {
namespace {

/// The most that every OpenGL ES 3 device has.
constexpr int kSamples = 4;

// Checks whichever framebuffer is bound, so the caller binds its own first.
void RequireComplete(Vec2Int size) {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(
        fmt::format("The graphics driver cannot draw {}x{} pixels", size.x, size.y));
  }
}

void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, Vec2Int size) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

void Framebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _id);
  // The viewport is not part of a framebuffer's state, so it has to follow each change of target.
  glViewport(0, 0, _size.x, _size.y);
}

void Framebuffer::CopyTo(const Framebuffer& other) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _id);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other._id);
  // Both rectangles are the same because samples can only be averaged without scaling.
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

// No query tells the window's format exactly, so try a copy.
WindowTarget::WindowTarget() {
  // The window is framebuffer 0, the id that Handle starts with. One pixel is enough, and the copy
  // goes by the source's size, so the window's need not be known yet.
  MultisampleTarget pixel;
  pixel.Resize(Vec2Int(1));
  pixel.CopyTo(*this);
  _takesSamples = glGetError() == GL_NO_ERROR;
}

void TextureTarget::Resize(Vec2Int size, GLenum format) {
  if (size == _size) return;
  _texture.Upload(size, format, nullptr);
  glBindFramebuffer(GL_FRAMEBUFFER, _id);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.id(), 0);
  RequireComplete(size);
  // Set last, so that after a failure the next call tries again instead of returning early.
  _size = size;
}

MultisampleTarget::MultisampleTarget() {
  glGenFramebuffers(1, &_id);
  glGenRenderbuffers(1, &_color);
  glGenRenderbuffers(1, &_depth);
}

MultisampleTarget::~MultisampleTarget() {
  // The base class deletes the framebuffer itself, after this.
  glDeleteRenderbuffers(1, &_color);
  glDeleteRenderbuffers(1, &_depth);
}

void MultisampleTarget::Resize(Vec2Int size) {
  if (size == _size) return;
  glBindFramebuffer(GL_FRAMEBUFFER, _id);
  AttachStorage(_color, GL_COLOR_ATTACHMENT0, GL_RGB8, size);
  // The stencil is part of this storage; ScenePass needs it for masking.
  AttachStorage(_depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size);
  RequireComplete(size);
  _size = size;
}

}  // namespace clamber::gl
