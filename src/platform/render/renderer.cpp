/*
 * Draws each frame as the scene with the overlay on top. Draw goes straight into the window if
 * that takes samples, and otherwise through an offscreen frame that is copied over. DrawOffscreen
 * fills the same frame, which ReadFrame then reads, so a draw into it has to come first.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/core/environment.h"
#include "platform/render/gl/scene_pass.h"
#include "platform/ui/draw/overlay.h"

namespace clamber {

struct Renderer::Passes {
  void DrawInto(const gl::Framebuffer& target) {
    device.BeginFrame();
    scene.Draw(device, target);
    // The overlay goes to whatever is bound, so the target is bound again after the scene pass.
    target.Bind();
    overlay.Draw(device);
  }

  void DrawIntoFrame() {
    frame.Resize(Screen::size(), GL_RGB);
    DrawInto(frame);
  }

  gl::Device device;
  gl::WindowTarget window;
  gl::TextureTarget frame;
  gl::ScenePass scene;
  Overlay overlay;
};

Renderer::Renderer() : _passes(std::make_unique<Passes>()) {}

// Defined here, where Passes is complete, as unique_ptr needs that to delete it.
Renderer::~Renderer() = default;

void Renderer::Draw() {
  gl::WindowTarget& window = _passes->window;
  window.Resize(Screen::size());
  if (window.takesSamples()) return _passes->DrawInto(window);

  // The way round costs a software renderer a few milliseconds.
  _passes->DrawIntoFrame();
  _passes->frame.CopyTo(window);
  window.Bind();
}

void Renderer::DrawOffscreen() {
  _passes->DrawIntoFrame();
  glFinish();
}

std::shared_ptr<Texture> Renderer::ReadFrame() const {
  _passes->frame.Bind();
  const Vec2Int size = _passes->frame.size();
  auto image = std::make_shared<Texture>(size);
  const std::span<Pixel> pixels = image->EditPixels();
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

  // OpenGL's rows run upwards.
  const auto row = [&](std::ptrdiff_t y) { return pixels.begin() + y * size.x; };
  // Swaps rows from the outside in; with an odd height the middle row stays put.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  return image;
}

RenderStats Renderer::stats() const { return _passes->device.stats(); }

}  // namespace clamber
