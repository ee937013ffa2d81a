// The root of a tree of widgets. Canvases are drawn over the 3D picture: world canvases first, far
// to near, then screen canvases by sort order. A canvas inside another is a root of its own.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/rect.h"

namespace clamber {

enum class CanvasSpace {
  /// Covers the screen, scaled so that at least the reference size fits: a taller or wider window
  /// has more canvas units along that side.
  Screen,
  /// Lies in its object's x-y plane and is seen by the main camera. Its rectangle is its object's
  /// RectTransform. It takes no touches.
  World,
};

class Canvas final : public Component {
 public:
  static constexpr Vec2 kReferenceSize{540, 960};
  /// Of the ad banner, which lies over the game's canvases as a phone's ad view does.
  static constexpr int kBannerOrder = 800;

  struct Config {
    CanvasSpace space = CanvasSpace::Screen;
    int sortOrder = 0;            ///< Higher is in front.
    bool aboveInset = true;       ///< A screen canvas ends above the bottom inset.
    float worldUnitSize = 0.01F;  ///< World units to one unit of a world canvas.
  } config;

  /// Pixels to one unit of a screen canvas.
  static float screenScale();

  /// A strip along the bottom of the screen that is kept for the ad banner, in canvas units.
  static float bottomInset();
  static void SetBottomInset(float height);

  /// The live canvases, from back to front by space and sort order.
  static const std::vector<Canvas*>& all();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Fades the widgets on and below its object, or takes them out of the pointer's reach.
class CanvasGroup final : public Component {
 public:
  struct Config {
    float alpha = 1;
    bool interactable = true;    ///< When false they still cover what is behind, but do not react.
    bool blocksRaycasts = true;  ///< When false the pointer passes through them.
  } config;

  [[nodiscard]] float alpha() const { return config.alpha; }
  void SetAlpha(float alpha) { config.alpha = Clamp01(alpha); }
};

}  // namespace clamber
