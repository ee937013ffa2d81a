// The creature's face. Its animator shows the mood: "live" smiles, "idle" is dazed after a revive,
// "bite" and "shock" pass by themselves, and "dead" lasts until the creature is brought back. The
// eyes blink and follow the gaze whatever the mood.
#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/scene/game_object.h"

namespace clamber {

struct SkinDesign;

class Eyes final : public Component {
 public:
  struct Config {
    std::vector<Ref<GameObject>> lids;  ///< Flattened by a blink.
    std::vector<Ref<GameObject>> pupils;
  } config;

  /// Towards the right and the top of the face, of length 1 at most.
  void SetGaze(Vec2 gaze);

 private:
  void OnEnable() override;
  Routine BlinkRoutine();

  RandomGenerator _random;
};

/// Builds the skin's head and face under `head`, and gives it Eyes and an Animator.
void AddHeadAndFace(GameObject& head, const SkinDesign& skin);

}  // namespace clamber
