// A laser. A timed one warns with a thin sight line along the beam to come.
#include "gameplay/hazards/laser.h"

#include "content/level/level_depths.h"
#include "content/level/models/hazard_models.h"
#include "content/level/models/level_colors.h"
#include "content/level/objects/piece_kit.h"
#include "content/level/objects/piece_types.h"
#include "content/level/objects/timing.h"
#include "content/level/objects/travel.h"
#include "gameplay/tags.h"
#include "platform/animation/easing.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"

namespace clamber {
namespace {

// Reads a laser's properties up front and answers a template that builds the gun, its beam and its
// sparks and steam from the captured values. The trigger and the obstacle sit on the ray, apart
// from the glow that is drawn, so the glow can show as a sight line while the trigger is off. On a
// timed gun an AreaDamage runs the cycle, and a pose polls its warning and surge in every frame to
// redraw the beam.
constexpr Vec3 kLens{0, 0.55F, 0};
constexpr float kBeamWidth = 0.36F;
constexpr float kSightWidth = 0.3F;  ///< As a share of the beam's.

GameObject& AddEmitter(GameObject& parent, std::string name, ParticleSystem::Config particles) {
  GameObject& emitter = parent.AddChild(std::move(name), kLens);
  emitter.Add<ParticleSystem>(std::move(particles));
  return emitter;
}

ParticleSystem::Config Sparks(bool playOnEnable) {
  return {.playOnEnable = playOnEnable,
          .rate = 45,
          .speed = {1.5F, 3.5F},
          .lifetime = {0.12F, 0.3F},
          .size = {0.08F, 0.18F},
          .colors = {kLavaHot, kDanger, kWhite}};
}

ParticleSystem::Config Steam() {
  return {.rate = 16,
          .radius = 0.2F,
          .speed = {0, 0.4F},
          .acceleration = kUp * 3.0F,
          .sprite = ParticleSprite::Puff,
          .size = {0.3F, 0.5F},
          .endSize = 2.2F,
          .colors = {kWhite.WithAlpha(0.7F)},
          .fadeOut = 0.7F};
}

struct Beam {
  Ref<GameObject> model;
  Ref<GameObject> hitEffects;
  Ref<Collider> area;
};

Beam AddBeam(GameObject& gun) {
  GameObject& ray = gun.AddChild("Ray", kLens);
  GameObject& hitEffects = gun.AddChild("Hit effects");
  GameObject& model = AddGlow(ray, BeamMesh(kBeamWidth));
  AddObstacle(ray, Obstacle::ObstacleType::Laser);
  gun.Add<Laser>({.rayTransform = ray,
                  .wallsLayer = {Layers::kWalls, Layers::kWater},
                  .sparksTransform = AddEmitter(hitEffects, "Sparks", Sparks(true)),
                  .steamTransform = AddEmitter(hitEffects, "Steam", Steam()),
                  .laserRenderer = model.Get<MeshRenderer>(),
                  .laserColors = {kWhite, Color::Hex(0xFFC9B8)}});
  // The trigger is half as wide as the beam, 0.18, so grazing the drawn edge does not count.
  // Centred at y 0.5 with a height of 1, it starts at the lens.
  return {model, hitEffects, AddZone(ray, {kBeamWidth / 2, 1}, {0, 0.5F})};
}

// `timing` is a copy, so the references filled in here belong to this gun alone. They must be set
// before the AreaDamage is added from it.
void AddTimer(GameObject& gun, const Beam& beam, AreaDamage::Config timing) {
  timing.obstacleArea = beam.area;
  timing.areaSFX = AddEmitter(gun, "Flare", Sparks(false)).Get<ParticleSystem>();
  timing.signalSFX = AddEmitter(gun, "Charge", Sparks(false)).Get<ParticleSystem>();
  const Ref<AreaDamage> gate = gun.Add<AreaDamage>(timing);
  Animate(gun, [gate, beam](GameObject&, float time) {
    // The sight line blinks out while the wave is at or below -0.6. A surge above 0 overrides
    // that, so the firing beam does not flicker.
    const bool sighting = gate->warning() > 0 && Wave(time, 0.2F) > -0.6F;
    beam.model->SetActive(sighting || gate->surge() > 0);
    // The width follows the surge: 0.3 of the beam at 0, 0.65 at 0.5 and the full width at 1.
    beam.model->SetLocalScale({Lerp(kSightWidth, 1, gate->surge()), 1, 1});
    // Tied to the trigger rather than to the model, so the sight line throws no sparks or steam.
    beam.hitEffects->SetActive(beam.area->enabled());
  });
}

}  // namespace

Template ReadLaser(LevelObject& source) {
  // A moving laser's `pause` and `phase` are its travel's, and it never goes out.
  std::optional<AreaDamage::Config> timing;
  if (!source.isMoving() && !source.Flag("steady")) timing = ReadTiming(source);
  return [timing, facing = ReadFacing(source), travel = ReadTravel(source),
          spin = source.Number("spin", 0, -360, 360)](GameObject& piece) {
    // The rotation has to be set before MountOnRail, which uses it to turn the world offset into
    // the piece's own frame.
    piece.SetRotation(facing);
    GameObject& gun = AddModel(MountOnRail(piece, travel, kWallFront - 0.04F), LaserGunMesh());
    if (spin != 0) AddSpin(gun, spin);
    const Beam beam = AddBeam(gun);
    if (timing) AddTimer(gun, beam, *timing);
  };
}

}  // namespace clamber
