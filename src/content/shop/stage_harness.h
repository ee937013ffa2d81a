// Unseen strings that keep the creature on the shop's stage standing, and in the picture. Left to
// itself it crawls over a floor on all fours, which shows little of a skin.
#pragma once

#include "platform/scene/component.h"

namespace clamber {

class SkinShow;

/// Its object's position is the spot on the floor that the creature is drawn towards.
class StageHarness final : public Component {
 public:
  struct Config {
    Ref<SkinShow> show;
    float rearHeight = 1.25F;  ///< At which loose feet rest on the floor.
    float handSpread = 1.1F;   ///< From the spine.
    float footSpread = 0.5F;
    float stiffness = 220;     ///< Per second squared, like the next two.
    float limbStiffness = 70;
    float centering = 5;
    float damping = 12;  ///< Per second.
  } config;

 private:
  void OnStep() override;
};

}  // namespace clamber
