// Unseen strings that keep the creature on the shop's stage standing in the picture, and waving.
// Left to itself it crawls over a floor on all fours, which shows little of a skin.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace clamber {

class BodyMover;
class SkinShow;

/// Its object's position is the spot on the floor that the creature is drawn towards.
class StageHarness final : public Component {
 public:
  struct Config {
    Ref<SkinShow> show;
  } config;

 private:
  void OnStep() override;

  /// `base` is the point of the floor under the creature.
  void HoldBody(const BodyMover& body, Vec3 base) const;
  static void HoldLimbs(const BodyMover& body, Vec3 base);
};

}  // namespace clamber
