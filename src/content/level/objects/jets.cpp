// Lava geysers and gas traps: a mouth on a wall that trembles, marks its reach, and shoots a jet.
#include "content/level/models/hazard_models.h"
#include "content/level/models/level_colors.h"
#include "content/level/objects/piece_kit.h"
#include "content/level/objects/piece_types.h"
#include "content/level/objects/timing.h"
#include "platform/animation/easing.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"

namespace clamber {
namespace {

// The zone is narrower than the jet but just as long: a gas jet 1.6 wide hurts across 1.28.
constexpr float kJetBite = 0.8F;
constexpr float kEbbSeconds = 0.15F;
constexpr float kFlightSeconds = 0.35F;
// Where the warning and the spray start, a little above the wall and nearer to the camera than the
// piece.
constexpr Vec3 kMouth{0, 0.45F, -0.2F};

struct Jet {
  Quat facing;
  Vec2 size;
  AreaDamage::Config timing;
};

struct JetLook {
  MeshPtr mouth;
  ParticleSprite sprite;
  std::vector<Color> colors;
};

// Each kind of jet has a fixed width, while the level sets the length, 4 unless it says otherwise.
Jet ReadJet(LevelObject& source, float width) {
  return {ReadFacing(source), {width, source.Number("length", 4, 1, 12)}, ReadTiming(source)};
}

/// `column` is the jet's model at full length.
void AddJet(GameObject& piece, const Jet& jet, const JetLook& look, GameObject& column) {
  piece.SetRotation(jet.facing);
  // A copy, since the jet belongs to the template, which may build more pieces. The zone and
  // particle systems filled in below belong to this piece alone.
  AreaDamage::Config timing = jet.timing;
  // The origin is on the wall and the jet runs up from it, so the zone's centre is half the length
  // away: at y = 2 for a length of 4.
  timing.obstacleArea = AddZone(piece, {jet.size.x * kJetBite, jet.size.y}, {0, jet.size.y / 2});
  timing.signalSFX = piece.AddChild("Warning", kMouth)
                         .Add<ParticleSystem>({.playOnEnable = false,
                                               .radius = 0.15F,
                                               .spread = 35,
                                               .speed = {1.5F, 3.5F},
                                               .lifetime = {0.2F, 0.4F},
                                               .drag = 2,
                                               .sprite = look.sprite,
                                               .size = {0.12F, 0.3F},
                                               .colors = look.colors});
  // The fastest particles cover the way from the mouth to the jet's end in one lifetime. For a
  // length of 4 that is 3.55 / 0.35, or about 10 a second, and slower ones fade on the way.
  const float speed = (jet.size.y - kMouth.y) / kFlightSeconds;
  timing.areaSFX = piece.AddChild("Spray", kMouth)
                       .Add<ParticleSystem>({.playOnEnable = false,
                                             .rate = 18 * jet.size.y,
                                             .box = {jet.size.x * 0.7F, 0, 0.4F},
                                             .spread = 2,
                                             .speed = {0.7F * speed, speed},
                                             .lifetime = {kFlightSeconds, kFlightSeconds},
                                             .sprite = look.sprite,
                                             .size = {0.2F * jet.size.x, 0.4F * jet.size.x},
                                             .endSize = 1.6F,
                                             .spin = 180,
                                             .colors = look.colors});
  // Added once the config is complete. The animations below read their state from this component,
  // so mouth, marked area and column keep to the same clock as the damage.
  const Ref<AreaDamage> gate = piece.Add<AreaDamage>(timing);

  Animate(AddModel(piece, look.mouth), [gate](GameObject& mouth, float time) {
    // The warning scales the steady swelling as well as the tremble, so without a warning the
    // mouth keeps its plain size.
    const float swell = gate->warning() * (0.12F + 0.06F * Wave(time, 0.1F));
    mouth.SetLocalScale({1 + swell, 1 + swell, 1});
  });
  Animate(AddGlow(piece, DangerAreaMesh(jet.size)), [gate](GameObject& area, float time) {
    auto& renderer = area.Get<MeshRenderer>();
    renderer.SetEnabled(gate->warning() > 0);
    // The area reaches full strength when the warning is at a quarter, and flickers from then on.
    renderer.SetColor(
        kWhite.WithAlpha(Clamp01(4 * gate->warning()) * (0.7F + 0.3F * Wave(time, 0.25F))));
  });
  Animate(column, [gate, reach = 0.0F](GameObject& model, float time) mutable {
    // The column follows a rising surge at once but sinks no faster than its full length in 0.15
    // seconds. If the surge drops from 1 to 0, a frame of 0.05 seconds leaves it at about 0.67.
    // `reach` is kept from frame to frame, which is why the lambda is mutable.
    reach = std::max(gate->surge(), reach - Time::delta() / kEbbSeconds);
    // At zero the column is hidden and its scale left alone, so it is not squashed flat.
    model.Get<MeshRenderer>().SetEnabled(reach > 0);
    if (reach > 0) model.SetLocalScale({1 + 0.07F * Wave(time, 0.13F), reach, 1});
  });
}

}  // namespace

Template ReadGeyser(LevelObject& source) {
  // The column is built for this jet's size at full length, and AddJet then stretches it from the
  // wall by scaling its y from 0 to 1.
  return [jet = ReadJet(source, 1)](GameObject& piece) {
    AddJet(piece, jet, {CraterMesh(), ParticleSprite::Disc, {kLavaHot, kLava, kDanger}},
           AddModel(piece, LavaColumnMesh(jet.size)));
    AddObstacle(piece, Obstacle::ObstacleType::LavaGeyser);
  };
}

Template ReadGas(LevelObject& source) {
  return [jet = ReadJet(source, 1.6F)](GameObject& piece) {
    // Gas differs from lava in its width and looks, and its cloud is added as a glow instead of a
    // solid model. The timing, zone and animation are the same.
    AddJet(piece, jet, {NozzleMesh(), ParticleSprite::Puff, {kGas, kGas.Darker(0.25F)}},
           AddGlow(piece, GasCloudMesh(jet.size)));
    AddObstacle(piece, Obstacle::ObstacleType::GasTrap);
  };
}

}  // namespace clamber
