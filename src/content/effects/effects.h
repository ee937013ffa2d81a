// The game's particle effects.
#pragma once

#include "platform/core/color.h"
#include "platform/scene/scene.h"

namespace clamber {

class ParticleSystem;

// Templates that play once where they are made and then destroy themselves.

Template ConfettiEffect();
/// A cloud in which something appears or vanishes. `size` is about its radius.
Template PoofEffect(float size = 1, Color color = kWhite);
Template CoinCollectEffect();
/// A hazard's hit on a limb or the body.
Template DamageEffect();
Template HealSplashEffect();

/// The glowing projectile of a revive. Whoever makes it moves and destroys it.
Template HealBullet();

// Emitters on a new child of `parent`, for their owner to drive.

/// Stopped; bleeds between Play and Stop.
ParticleSystem& AddBleeding(GameObject& parent, Color color);
/// Playing at a rate of 0.
ParticleSystem& AddHealSparkle(GameObject& parent);
/// Stopped; Emit throws dust along the child's forward axis.
ParticleSystem& AddStepDust(GameObject& parent);
/// Stopped; Play gives one burst, after which the child destroys itself.
ParticleSystem& AddPickUpBurst(GameObject& parent, Color color);

}  // namespace clamber
