#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/core/environment.h"
#include "platform/render/gl/scene_pass.h"
#include "platform/ui/draw/overlay.h"

namespace clamber {

struct Renderer::Passes {
  void DrawFrame() {
    device.BeginFrame();
    frame.Resize(Screen::size(), GL_RGBA);
    scene.Draw(device, frame);
    frame.Bind();
    overlay.Draw(device);
  }

  gl::Device device;
  gl::TextureTarget frame;
  gl::ScenePass scene;
  Overlay overlay;
};

Renderer::Renderer() : _passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
  _passes->DrawFrame();
  _passes->frame.CopyTo(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::DrawOffscreen() {
  _passes->DrawFrame();
  glFinish();
}

std::shared_ptr<Texture> Renderer::ReadFrame() const {
  _passes->frame.Bind();
  const Vec2Int size = _passes->frame.size();
  auto image = std::make_shared<Texture>(size);
  const std::span<Pixel> pixels = image->EditPixels();
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

  // OpenGL's rows run upwards, and blending has left its mark on the alpha.
  const auto row = [&](std::ptrdiff_t y) { return pixels.begin() + y * size.x; };
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  for (Pixel& pixel : pixels) pixel.a = UINT8_MAX;
  return image;
}

RenderStats Renderer::stats() const { return _passes->device.stats(); }

}  // namespace clamber
