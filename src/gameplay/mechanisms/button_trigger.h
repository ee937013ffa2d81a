// Opens doors, once: each slides and turns to its open pose in one second. Whatever it moves ends
// up on the plane z = 0.
#pragma once

#include <vector>

#include "platform/scene/game_object.h"

namespace clamber {

class ButtonTrigger final : public Component {
 public:
  struct Door {
    Ref<GameObject> object;
    Vec3 offset;          ///< Its travel in the world.
    Vec3 rotationOffset;  ///< Euler angles, in the world.
  };

  struct Config {
    std::vector<Door> doors;
    Ref<GameObject> button;  ///< Pressed in as the doors open, if there is one.
    Vec3 buttonOffset;
    float movePeriod = 1;  ///< Seconds after which the doors are open, however far they had got.
  } config;

  /// Later calls change nothing.
  void DoAction() { _trigger = true; }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void PlaceAt(float openness);

  std::vector<Pose> _closedPoses;
  Vec3 _buttonPosition;
  float _moveTime = 0;
  bool _trigger = false;
  bool _moved = false;
};

}  // namespace clamber
