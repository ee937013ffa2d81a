// The names and numbers by which the pieces of a level recognise each other.
#pragma once

#include <string_view>

#include "platform/animation/animator_id.h"

namespace clamber {

struct Tags {
  static constexpr std::string_view kPlayer = "Player";  ///< The two halves of the body.
  static constexpr std::string_view kBall = "Ball";      ///< A limb.
  static constexpr std::string_view kIce = "Ice";        ///< A wall that no limb sticks to.
  static constexpr std::string_view kWater = "Water";

  // Triggers of the character's animator.
  static constexpr AnimatorId kLiveParam = "live";
  static constexpr AnimatorId kIdleParam = "idle";
  static constexpr AnimatorId kBiteParam = "bite";
  static constexpr AnimatorId kDeadParam = "dead";
  static constexpr AnimatorId kShockParam = "shock";
};

struct Layers {
  static constexpr int kDefault = 0;
  static constexpr int kPlayer = 3;
  static constexpr int kWater = 4;
  static constexpr int kWalls = 6;   ///< What limbs plant on.
  static constexpr int kUsable = 7;  ///< The reach triggers of items.
  static constexpr int kBalls = 8;
  static constexpr int kDebris = 9;
  static constexpr int kLooseWalls = 10;  ///< The solid of a wall that physics moves.
  static constexpr int kBodyZone = 11;    ///< Triggers that only the body sets off.
};

}  // namespace clamber
