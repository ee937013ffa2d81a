// Shows the player where to go: a marker on the target, an arrow at the edge of the screen while
// the target is out of sight, and if asked a hand on the build panel.
#pragma once

#include <string_view>

#include "platform/injection/container.h"

namespace clamber {
class Label;
class RectTransform;
}  // namespace clamber

namespace clamber::meta {

class BuildButton;
class WorldPointer;

class TutorialPointer final : public Component, public Injectable {
 public:
  struct Config {
    Ref<WorldPointer> worldPointer;
    Ref<Label> worldPointerText;
    Ref<RectTransform> uiPointer;  ///< The edge arrow.
    Ref<GameObject> buttonPointer;
    Ref<Label> buttonPointerText;
    float screenBoundOffset = 0.8F;  ///< The share of the screen that the arrow may use.
    float angleOffset = 90;          ///< Degrees; 90 suits an arrow drawn pointing down.
  } config;

  struct Indicator {
    Vec2 position;    ///< On the screen.
    float angle = 0;  ///< Radians from +x.
  };

  void Construct(Container& container) override;

  /// Null while it points at nothing.
  [[nodiscard]] const GameObject* target() const { return _target.get(); }
  /// The marker is put on the target once, and does not follow it.
  void SetTarget(const GameObject& target, bool enableButtonPointer);
  void ResetTarget();

  void SetWorldPointerText(std::string_view text);
  void SetButtonPointerText(std::string_view text);

  // A screen position's z is its depth, negative behind the camera.

  [[nodiscard]] static bool IsTargetVisible(Vec3 screenPosition);
  /// Where the way from the centre of the screen to that position leaves the arrow's rectangle.
  [[nodiscard]] Indicator GetIndicatorPositionAndAngle(Vec3 screenPosition) const;

 private:
  void OnStart() override { ResetTarget(); }
  void OnUpdate() override;

  Ref<BuildButton> _buildButton;
  Ref<const GameObject> _target;
  bool _enableButtonPointer = false;
};

}  // namespace clamber::meta
