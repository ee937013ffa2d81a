/*
 * Casts the beam again at each update and sets its length and effects from the result, so it
 * follows walls that move.
 */
#include "gameplay/hazards/laser.h"

#include "gameplay/tags.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"

namespace clamber {
namespace {

constexpr float kLeastWidth = 0.5F;

void ShowAt(GameObject& effect, Vec3 position) {
  effect.SetPosition(position);
  effect.SetActive(true);
}

}  // namespace

void Laser::OnUpdate() {
  GameObject& ray = *config.rayTransform;
  const auto hit = Physics::Raycast({ray.position(), ray.up()}, kRange, config.wallsLayer);
  const float width = _flicker.Range(kLeastWidth, 1.0F);
  // The ray is one unit long, so its scale serves as its length: a hit at 3.5 gives 3.5, and no
  // hit gives kRange.
  ray.SetLocalScale({width, hit ? hit->distance : kRange, width});

  if (!hit) {
    config.sparksTransform->SetActive(false);
    config.steamTransform->SetActive(false);
  } else if (hit->collider->gameObject().HasTag(Tags::kWater)) {
    ShowAt(*config.steamTransform, hit->point);
  } else {
    ShowAt(*config.sparksTransform, hit->point);
    config.steamTransform->SetActive(false);
  }
  // Drawn apart from the width, so colour and thickness flicker independently.
  config.laserRenderer->SetColor(
      Lerp(config.laserColors[0], config.laserColors[1], _flicker.Value()));
}

}  // namespace clamber
