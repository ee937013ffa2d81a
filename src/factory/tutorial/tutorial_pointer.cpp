/*
 * Keeps three hints in step with one target. SetTarget places the marker and refreshes the rest at
 * once; after that each update projects the target onto the screen, shows the edge arrow only
 * while it is out of view, and shows the hand only while the build button is visible. ResetTarget
 * hides them all.
 */
#include "factory/tutorial/tutorial_pointer.h"

#include <algorithm>
#include <cmath>

#include "factory/buildings/build_button.h"
#include "factory/tutorial/world_pointer.h"
#include "platform/core/environment.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace clamber::meta {

void TutorialPointer::Construct(Container& container) {
  _buildButton = container.Get<BuildButton>();
}

void TutorialPointer::SetTarget(const GameObject& target, bool enableButtonPointer) {
  _target = target;
  _enableButtonPointer = enableButtonPointer;
  config.worldPointer->SetEnabled(true);
  config.worldPointer->ShowCanvas();
  config.worldPointer->gameObject().SetPosition(target.position());
  OnUpdate();
}

void TutorialPointer::ResetTarget() {
  _target = nullptr;
  config.uiPointer->gameObject().SetActive(false);
  config.buttonPointer->SetActive(false);
  config.worldPointer->SetEnabled(false);
  config.worldPointer->HideCanvas();
}

void TutorialPointer::SetWorldPointerText(std::string_view text) {
  config.worldPointerText->SetText(text);
}

void TutorialPointer::SetButtonPointerText(std::string_view text) {
  config.buttonPointerText->SetText(text);
}

bool TutorialPointer::IsTargetVisible(Vec3 screenPosition) {
  const Vec2 size(Screen::size());
  return screenPosition.z > 0 && screenPosition.x > 0 && screenPosition.x < size.x &&
         screenPosition.y > 0 && screenPosition.y < size.y;
}

// The screen is measured each time, since the window can be resized.
TutorialPointer::Indicator TutorialPointer::GetIndicatorPositionAndAngle(
    Vec3 screenPosition) const {
  const Vec2 center = Vec2(Screen::size()) / 2.0F;
  // Behind the camera the projection is mirrored, so a negative depth flips the direction back.
  Vec2 way = (Vec2(screenPosition) - center) * Sign(screenPosition.z);
  const bool hasDirection = IsFinite({way, 0}) && way != Vec2();
  // A target dead centre or a projection that is not finite gives no direction; pointing down also
  // avoids dividing by zero below.
  if (!hasDirection) way = {0, -1};

  // The larger ratio belongs to the edge that is met first. On a 1000 by 500 screen with a share
  // of 0.8 the half extents are 400 and 200; a way of (800, 100) gives ratios 2 and 0.5, so it is
  // halved to (400, 50) and the arrow sits at (900, 300).
  const Vec2 overshoot = glm::abs(way) / (center * config.screenBoundOffset);
  return {center + way / std::max(overshoot.x, overshoot.y), std::atan2(way.y, way.x)};
}

void TutorialPointer::OnUpdate() {
  if (!_target) return;
  const Vec3 screenPosition = Camera::main()->WorldToScreenPoint(_target->position());
  GameObject& arrow = config.uiPointer->gameObject();
  arrow.SetActive(!IsTargetVisible(screenPosition));
  if (arrow.activeSelf()) {
    const Indicator indicator = GetIndicatorPositionAndAngle(screenPosition);
    config.uiPointer->SetScreenPosition(indicator.position);
    // Straight down is -90 degrees, which an offset of 90 turns into no rotation.
    arrow.SetLocalRotation(Euler(0, 0, indicator.angle * kRadToDeg + config.angleOffset));
  }
  config.buttonPointer->SetActive(_enableButtonPointer && _buildButton->isVisible());
}

}  // namespace clamber::meta
