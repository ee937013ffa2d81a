// Draws the running application: the main camera's view of the scene, then the widgets over it. It
// needs a Window that outlives it, and may itself outlive any number of runs.
#pragma once

#include <memory>

#include "platform/render/texture.h"

namespace clamber {

struct RenderStats {
  int drawCalls = 0;  ///< Of all passes, shadows and widgets included.
  int triangles = 0;
};

class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  /// Draws a frame of Screen::size() for the window to present.
  void Draw();

  /// Draws one without showing it, and waits until it is finished.
  void DrawOffscreen();
  /// The picture that was last drawn offscreen.
  [[nodiscard]] std::shared_ptr<Texture> ReadFrame() const;

  /// Of the last frame.
  [[nodiscard]] RenderStats stats() const;

 private:
  struct Passes;
  std::unique_ptr<Passes> _passes;
};

}  // namespace clamber
