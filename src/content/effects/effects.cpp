/*
 * Builds the particle effects from a few shared recipes. ShockRing and Sparks return plain emitter
 * configs, which OneShot wraps into a template whose object goes away once its main emitter is
 * done. The Add functions work on a live parent instead: each puts an emitter on a new child and
 * returns it, and AddStopped keeps it from playing until its owner says so. Sizes, speeds and
 * times are tuned together, so a change to one emitter's lifetime can matter to the effect around
 * it.
 */
#include "content/effects/effects.h"

#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace clamber {
namespace {

using Emitter = ParticleSystem::Config;

constexpr Color kGold = Color::Hex(0xFFC93C);
constexpr Color kPaleGold = Color::Hex(0xFFF3B0);
constexpr Color kHealGreen = Color::Hex(0x3DDC6E);
constexpr Color kPaleGreen = Color::Hex(0xC4FFD2);
constexpr Color kHurtRed = Color::Hex(0xFF4757);
constexpr Color kHurtOrange = Color::Hex(0xFF9F2E);

/// One ring that widens and fades: the beat of an impact.
Emitter ShockRing(float diameter, Color color) {
  // `endSize` is a factor on the starting size, so dividing by kGrowth makes `diameter` the final
  // width: a ring of 2.4 starts at 0.6 and grows fourfold to 2.4.
  constexpr float kGrowth = 4;
  return {.burst = 1,
          .speed = {0, 0},
          .lifetime = {0.32F, 0.32F},
          .sprite = ParticleSprite::Ring,
          .size = {diameter / kGrowth, diameter / kGrowth},
          .endSize = kGrowth,
          .colors = {color},
          .fadeOut = 0.8F};
}

// The shortest spark lives 0.4 seconds and a ShockRing 0.32, so Sparks can be the main emitter of
// OneShot with a ring beside it. Longer rings or shorter sparks would break that.
Emitter Sparks(int count, ParticleSprite sprite, std::vector<Color> colors) {
  return {.burst = count,
          .radius = 0.2F,
          .speed = {5, 9},
          .lifetime = {0.4F, 0.7F},
          .drag = 5,
          .sprite = sprite,
          .size = {0.35F, 0.65F},
          .endSize = 0.2F,
          .spin = 200,
          .colors = std::move(colors)};
}

/// `main` has to outlast the others, since its end is the end of the effect.
Template OneShot(Emitter main, std::vector<Emitter> others = {}) {
  // Set on the main emitter alone. If a shorter one had it too, the object could go while the main
  // particles are still in the air.
  main.destroyWhenDone = true;
  // The template owns its emitters and copies them into each object it builds, so it can be used
  // again and again.
  return [main = std::move(main), others = std::move(others)](GameObject& root) {
    root.SetName("Effect");
    for (const Emitter& other : others) root.Add<ParticleSystem>(other);
    root.Add<ParticleSystem>(main);
  };
}

// `emitter` is taken by value, so clearing playOnEnable does not touch the caller's config. It has
// to be cleared before the system is added, or the system could start at once.
ParticleSystem& AddStopped(GameObject& parent, std::string name, Emitter emitter) {
  emitter.playOnEnable = false;
  return parent.AddChild(std::move(name)).Add<ParticleSystem>(std::move(emitter));
}

}  // namespace

Template ConfettiEffect() {
  // Strong drag soon eats up the launch speed, after which the downward acceleration takes over
  // and the pieces flutter down. There is no ring, as this is no impact.
  return OneShot({.burst = 150,
                  .radius = 0.3F,
                  .spread = 110,
                  .speed = {4, 15},
                  .lifetime = {1.8F, 3},
                  .acceleration = {0, -6, 0},
                  .drag = 2.8F,
                  .sprite = ParticleSprite::Square,
                  .size = {0.16F, 0.3F},
                  .spin = 420,
                  .flutter = true,
                  .colors = {kGold, kHealGreen, kHurtOrange, kWhite, Color::Hex(0xFF5FA8),
                             Color::Hex(0x3D9BFF), Color::Hex(0x8B5CF6)},
                  .fadeOut = 0.15F});
}

// `size` scales lengths, speeds and the upward drift but not the times, so a big cloud lasts as
// long as a small one. At size 2 the radius is 0.9, the speed 5 to 10, and the ring widens from
// 1.6 to 6.4.
Template PoofEffect(float size, Color color) {
  return OneShot({.burst = 18,
                  .radius = 0.45F * size,
                  .speed = {2.5F * size, 5 * size},
                  .lifetime = {0.4F, 0.65F},
                  .acceleration = {0, 3 * size, 0},
                  .drag = 5.5F,
                  .size = {0.6F * size, 1.1F * size},
                  .endSize = 0,
                  .colors = {color, color.Lighter(0.4F), color * Color::Hex(0xE9E5F7)},
                  .fadeOut = 0.1F},
                 {ShockRing(3.2F * size, color)});
}

Template CoinCollectEffect() {
  return OneShot(Sparks(12, ParticleSprite::Star, {kGold, kPaleGold, kWhite}),
                 {ShockRing(2.4F, kGold)});
}

Template DamageEffect() {
  return OneShot(Sparks(16, ParticleSprite::Star, {kHurtRed, kHurtOrange, kPaleGold}),
                 {ShockRing(3, kHurtRed)});
}

Template HealSplashEffect() {
  return OneShot(Sparks(12, ParticleSprite::Plus, {kHealGreen, kPaleGreen}),
                 {ShockRing(2.8F, kHealGreen)});
}

Template HealBullet() {
  return [](GameObject& root) {
    root.SetName("HealBullet");
    const MeshPtr ball = CachedMesh("heal-bullet", [](MeshBuilder& mesh) {
      mesh.Sphere(0.26F, {.color = kHealGreen, .glow = 0.5F});
      // The two bars cross at their middles and form a plus sign.
      for (const Vec2& bar : {Vec2(0.32F, 0.1F), Vec2(0.1F, 0.32F)}) {
        // At -0.27 the bars lie just outside the ball of 0.26, so its surface does not cover them.
        mesh.Quad(bar, {.at = {0, 0, -0.27F}, .glow = 1});
      }
    });
    root.Add<MeshRenderer>({.mesh = ball, .shadows = Shadows::None});
    // At 120 a second and 0.15 to 0.3 seconds each, some 18 to 36 stars trail the bullet at any
    // time.
    root.Add<ParticleSystem>({.rate = 120,
                              .radius = 0.2F,
                              .speed = {0, 1},
                              .lifetime = {0.15F, 0.3F},
                              .sprite = ParticleSprite::Star,
                              .size = {0.2F, 0.4F},
                              .endSize = 0,
                              .colors = {kHealGreen, kPaleGreen}});
  };
}

ParticleSystem& AddBleeding(GameObject& parent, Color color) {
  return AddStopped(parent, "Bleeding",
                    {.rate = 34,
                     .radius = 0.08F,
                     .speed = {1.2F, 3.2F},
                     .lifetime = {0.45F, 0.8F},
                     .acceleration = {0, -11, 0},
                     .size = {0.14F, 0.28F},
                     .endSize = 0.4F,
                     .colors = {color, color.Darker(0.15F), color.Lighter(0.25F)}});
}

// Does not go through AddStopped: the owner controls it through its rate, not through Play and
// Stop.
ParticleSystem& AddHealSparkle(GameObject& parent) {
  return parent.AddChild("HealSparkle")
      .Add<ParticleSystem>({.radius = 0.7F,
                            .speed = {0.2F, 0.6F},
                            .lifetime = {0.6F, 0.9F},
                            .acceleration = {0, 3, 0},
                            .sprite = ParticleSprite::Plus,
                            .size = {0.25F, 0.42F},
                            .endSize = 0.5F,
                            .colors = {kHealGreen, kPaleGreen}});
}

// Has neither a rate nor a burst, so the dust comes from Emit alone. To aim it, turn the child.
ParticleSystem& AddStepDust(GameObject& parent) {
  return AddStopped(parent, "StepDust",
                    {.radius = 0.15F,
                     .direction = kForward,
                     .spread = 80,
                     .speed = {1, 3},
                     .lifetime = {0.25F, 0.45F},
                     .drag = 5,
                     .size = {0.15F, 0.32F},
                     .endSize = 0.2F,
                     .colors = {kWhite.WithAlpha(0.8F)}});
}

ParticleSystem& AddPickUpBurst(GameObject& parent, Color color) {
  Emitter burst = Sparks(10, ParticleSprite::Star, {color, color.Lighter(0.6F), kWhite});
  // The returned reference is good for one burst only. Once that is over the child is gone, so the
  // owner must not use it again.
  burst.destroyWhenDone = true;
  return AddStopped(parent, "PickUpBurst", std::move(burst));
}

}  // namespace clamber
