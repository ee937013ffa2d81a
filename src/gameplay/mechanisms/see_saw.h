// Lets a hinged platform feel the limbs that hold it. Planted limbs are kinematic and weigh
// nothing, so this tips the platform towards them instead.
#pragma once

#include "platform/scene/component.h"

namespace clamber {

class SeeSaw final : public Component {
 public:
  struct Config {
    float tipping = 2;  ///< Radians a second squared, for one limb one unit from the hinge.
  } config;

 private:
  void OnStep() override;
};

}  // namespace clamber
