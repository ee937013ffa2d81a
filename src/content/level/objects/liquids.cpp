// Water and lava, which ripple alike.
#include <cmath>

#include "content/level/level_depths.h"
#include "content/level/models/level_colors.h"
#include "content/level/models/machine_models.h"
#include "content/level/objects/piece_kit.h"
#include "content/level/objects/piece_types.h"
#include "gameplay/tags.h"
#include "gameplay/water/dynamic_water.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"

namespace clamber {
namespace {

// Builds water and lava along one path: ReadSurface turns the rectangle into a DynamicWater
// config, the reader adjusts it, and AddSurface adds the renderers, the trigger and the component.
// Water then gets its layer, tag, veil and bubbles, while lava becomes an obstacle with embers.
// The readers capture the config by value and AddSurface fills in a copy, so pieces built from one
// template do not share references.
constexpr float kColumnsPerUnit = 4;
constexpr float kMostColumns = 400;
constexpr Color kUnderwater = Color::Hex(0x49B4FF, 0.13F);
/// Behind the blades and items, which would otherwise lose their colours under water.
constexpr float kWaterFront = 0.15F;
/// Lava hurts from a little below its waves.
constexpr float kLavaGrace = 0.15F;

// The crest's depth is in world units. An alpha below 1 in `shallow` makes both the front and the
// top transparent.
struct LiquidLook {
  const char* name;
  Color crest;
  float crestDepth;
  Color shallow;
  Color deep;
  /// Kept off the rock that it overlaps, which its depth alone would not: see-through water lies
  /// in front of the creature and level with the rock's face.
  bool offRock = false;
};

constexpr LiquidLook kWaterLook{"water",
                                Color::Hex(0xFFFFFF, 0.9F),
                                0.13F,
                                Color::Hex(0x2EC5FF, 0.4F),
                                Color::Hex(0x1AA3F0, 0.5F),
                                true};
constexpr LiquidLook kLavaLook{"lava", kLavaHot, 0.32F, kLava, Color::Hex(0xE02F1E)};

/// A crest of the same thickness however deep the liquid is.
MaterialPtr FrontMaterial(const LiquidLook& look, float depth) {
  // Works in units below the surface, since uv.y is 1 at the top. In a liquid 4 deep, uv.y 0.5 is
  // 2 units down, which is 40% of the way to `deep`, reached at 5 units. The crest blends into the
  // body over 0.04 units around its depth: from 0.11 to 0.15 for water.
  const auto colorAt = [look, depth](Vec2 uv) {
    const float below = (1 - uv.y) * depth;
    const Color body = Lerp(look.shallow, look.deep, below / 5);
    return Lerp(look.crest, body, InverseLerp(-0.02F, 0.02F, below - look.crestDepth));
  };
  return MakeMaterial({.lit = false,
                       .transparent = look.shallow.a < 1,
                       .texture = PaintedTexture({1, 512}, TextureWrap::Clamp, colorAt),
                       .masked = look.offRock});
}

DynamicWater::Config ReadSurface(LevelObject& source) {
  source.ExpectUnturned();
  const Vec2 size = source.size();
  // A width of 10 gives 41 columns. Beyond 99.75 units the cap takes over, which keeps the default
  // within the range that Number is given below.
  const float columns = std::min(std::ceil(size.x * kColumnsPerUnit) + 1, kMostColumns);
  return {.sizeX = size.x,
          .sizeY = size.y,
          .offsetZ = kPieceFront,
          .quality = static_cast<int>(source.Number("columns", columns, 2, kMostColumns))};
}

/// Answers the child whose origin is the liquid's bottom left corner.
GameObject& AddSurface(GameObject& piece, DynamicWater::Config surface, const LiquidLook& look,
                       float grace) {
  const Vec2 size(surface.sizeX, surface.sizeY);
  // The piece's origin is the centre of the rectangle, so half the size is taken off to reach the
  // corner.
  GameObject& liquid = piece.AddChild(look.name, {-size / 2.0F, 0});
  surface.meshRendererFront =
      liquid.Add<MeshRenderer>({.material = FrontMaterial(look, size.y), .shadows = Shadows::None});
  surface.meshRendererTop = liquid.Add<MeshRenderer>(
      {.material = MakeMaterial({.color = Lerp(look.crest, look.shallow, 0.4F),
                                 .lit = false,
                                 .transparent = look.shallow.a < 1,
                                 .masked = look.offRock}),
       .shadows = Shadows::None});
  // The grace comes off the top only, because the centre moves down with the height. Lava 3 units
  // deep gets a trigger 2.85 high that still starts at the bottom.
  const Vec2 volume(size.x, size.y - grace);
  surface.boxColliders = {AddZone(liquid, volume, volume / 2.0F)};
  // Added last, as the config is moved away here and must already hold both renderers and the
  // trigger.
  liquid.Add<DynamicWater>(std::move(surface));
  return liquid;
}

ParticleSystem::Config Bubbles(float rate) {
  return {.rate = rate,
          .radius = 0.3F,
          .speed = {0, 0.5F},
          .lifetime = {1.2F, 2.4F},
          .acceleration = kUp * 2.5F,
          .drag = 2,
          .sprite = ParticleSprite::Bubble,
          .size = {0.12F, 0.34F}};
}

// Has the shape of a template, so it can be handed to DynamicWater as `bubbleTrailGO`. The trail
// ends after 2.5 seconds and removes its own object, as otherwise spent trails would pile up in
// the scene.
void BubbleTrail(GameObject& trail) {
  ParticleSystem::Config bubbles = Bubbles(14);
  bubbles.burst = 6;
  bubbles.duration = 2.5F;
  bubbles.destroyWhenDone = true;
  trail.SetName("Bubble trail");
  trail.Add<ParticleSystem>(std::move(bubbles));
}

}  // namespace

Template ReadWater(LevelObject& source) {
  DynamicWater::Config surface = ReadSurface(source);

  surface.offsetZ = kWaterFront;
  surface.forceWaves = 0.02F;
  surface.bubbleTrailGO = BubbleTrail;
  return [surface, size = source.size()](GameObject& piece) {
    GameObject& water = AddSurface(piece, surface, kWaterLook, 0);
    // Set on the child, which carries the trigger, and not on the piece. Lasers list this layer
    // among their walls.
    water.SetLayer(Layers::kWater);
    water.SetTag(Tags::kWater);
    piece.AddChild("Veil").Add<MeshRenderer>(
        {.mesh = VeilMesh(size, kUnderwater),
         .material = MakeMaterial({.lit = false, .transparent = true, .masked = true}),
         .shadows = Shadows::None});

    // One bubble a second for every 10 square units: 20 by 5 gives 10, and the cap of 30 is
    // reached at 300.
    ParticleSystem::Config bubbles = Bubbles(std::min(size.x * size.y / 10, 30.0F));
    bubbles.box = {size, 0};
    piece.Add<ParticleSystem>(std::move(bubbles))
        .AddVolume({piece.position(), Vec3(size, kColliderDepth) / 2.0F});
  };
}

Template ReadLava(LevelObject& source) {
  DynamicWater::Config surface = ReadSurface(source);

  surface.springconstant = 0.006F;
  surface.damping = 0.07F;
  surface.spread = 0.01F;
  surface.collisionVelocityFactor = 0.003F;
  surface.periodWaves = 0.25F;
  surface.forceWaves = 0.02F;
  return [surface, size = source.size()](GameObject& piece) {
    // The obstacle goes on the child that AddSurface answers, since the trigger is there.
    AddObstacle(AddSurface(piece, surface, kLavaLook, kLavaGrace), Obstacle::ObstacleType::Lava);
    // Spread along the top edge: the box has a width but no height. The rate stops growing at a
    // width of 32.
    piece.AddChild("Embers", kUp * (size.y / 2))
        .Add<ParticleSystem>({.rate = std::min(2.5F * size.x, 80.0F),
                              .box = {size.x, 0, 0},
                              .spread = 20,
                              .speed = {1, 2.6F},
                              .acceleration = kUp * -3.5F,
                              .size = {0.1F, 0.26F},
                              .endSize = 0.3F,
                              .colors = {kLavaHot, kLava}});
  };
}

}  // namespace clamber
