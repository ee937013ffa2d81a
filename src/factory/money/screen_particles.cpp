/*
 * Emit adds a tilted picture as a child of this widget, and a routine for each one flies it to the
 * widget's origin and destroys it.
 */
#include "factory/money/screen_particles.h"

#include "platform/animation/tween.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace clamber::meta {
namespace {

constexpr float kPopShare = 0.35F;  ///< Of a particle's life, spent growing.
constexpr float kMaxTilt = 30;

}  // namespace

void ScreenParticles::Emit() {
  GameObject& particle = AddWidget(gameObject(), "Particle", Centered(Vec2(config.size)));
  particle.Add<Image>({.sprite = config.sprite});
  particle.SetLocalRotation(Euler(0, 0, _random.Range(-kMaxTilt, kMaxTilt)));
  StartRoutine(FlyRoutine(particle, config.source + _random.InsideUnitCircle() * config.scatter));
}

Routine ScreenParticles::FlyRoutine(Ref<GameObject> particle, Vec2 from) {
  co_await Ramp(config.lifetime, [&](float t) {
    // The cube makes a slow start and a fast finish: halfway through its life a particle still has
    // 0.875 of the distance to go.
    particle->SetLocalPosition({from * (1 - t * t * t), 0});
    particle->SetLocalScale(Eased(Ease::OutBack, t / kPopShare));
  });
  Destroy(*particle);
}

}  // namespace clamber::meta
