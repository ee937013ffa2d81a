// Paints every canvas over the finished 3D picture. It needs a current GL context for all its life.
#pragma once

#include <memory>

namespace clamber {

namespace gl {
class Device;
}

class DrawList;

/// Replaces the contents of `list` with what the canvases show now.
void CollectOverlay(DrawList& list);

class Overlay {
 public:
  Overlay();
  ~Overlay();

  /// Into the bound framebuffer, which is the size of the screen.
  void Draw(gl::Device& device);

 private:
  struct Resources;
  std::unique_ptr<Resources> _resources;
};

}  // namespace clamber
