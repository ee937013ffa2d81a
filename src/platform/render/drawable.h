// The base of components that can be seen. They do no work of their own for it: the renderer asks
// the live ones what to draw, and only in frames that are drawn.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace clamber {

class RenderQueue;

class Drawable : public Component {
 public:
  /// The live ones, in no particular order.
  static const std::vector<Drawable*>& all();

  virtual void Submit(RenderQueue& queue) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::size_t _slot = 0;  ///< In all().
};

}  // namespace clamber
