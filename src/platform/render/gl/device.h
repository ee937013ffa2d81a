// What the passes of a frame share: the GPU's copies of textures, and the count of what was drawn.
#pragma once

#include "platform/render/gl/objects.h"
#include "platform/render/gl/resource_cache.h"
#include "platform/render/renderer.h"

namespace clamber::gl {

class Device {
 public:
  /// Frees the copies of textures that are gone and starts the count anew.
  void BeginFrame();

  /// Uploads the texture first if it is new or has changed.
  void Bind(const Texture& texture, int unit = 0);

  /// Draws from the bound vertex array, whose indices are 32-bit.
  void DrawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1);

  [[nodiscard]] RenderStats stats() const { return _stats; }

 private:
  ResourceCache<Texture2D> _textures;
  RenderStats _stats;
};

}  // namespace clamber::gl
