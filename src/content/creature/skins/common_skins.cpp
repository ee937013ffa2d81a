/*
 * Models six skins, with one function for the head and one for the torso of each, and ties them
 * together in a constant table of designs. A function adds parts to the builder it is given, in a
 * space centred on its own ball, so head and torso are built apart. The face is placed by
 * coordinates in the table, which have to be kept in step with the shape of the head.
 */
#include <array>

#include "content/creature/skins/skin_parts.h"
#include "platform/render/outline.h"

namespace clamber {
namespace {

using namespace skin_parts;

constexpr Color kPipOrange = Color::Hex(0xFF8A3C);
constexpr Color kSproutGreen = Color::Hex(0xA5E34B);
constexpr Color kLeafGreen = Color::Hex(0x2FB457);
constexpr Color kClay = Color::Hex(0xDB7448);
constexpr Color kBunnyPink = Color::Hex(0xFFA3CB);
constexpr Color kKittyGrey = Color::Hex(0x8F8AC4);
constexpr Color kKittyDark = Color::Hex(0x5C5591);
constexpr Color kFrogGreen = Color::Hex(0x35C46A);
constexpr Color kChickYellow = Color::Hex(0xFFD93B);
constexpr Color kBeak = Color::Hex(0xFF8A1F);

void PipHead(MeshBuilder& mesh) {
  Skull(mesh, kPipOrange);
  Cheeks(mesh, Color::Hex(0xFF5F5F));
  // The tubes start at height 0.55, inside the skull's radius of 0.62, so that no gap shows where
  // they leave it.
  mesh.TaperedTube({{0, 0.55F, 0}, {0.02F, 0.78F, 0}, {0.16F, 0.92F, 0}, {0.3F, 0.88F, 0}}, 0.11F,
                   0.05F, {.color = kPipOrange});
  mesh.TaperedTube({{-0.08F, 0.55F, 0}, {-0.14F, 0.72F, 0}, {-0.26F, 0.79F, 0}}, 0.09F, 0.045F,
                   {.color = kPipOrange});
}

void PipTorso(MeshBuilder& mesh) { Tummy(mesh, kPipOrange, kCream); }

void SproutHead(MeshBuilder& mesh) {
  // The arc runs from the bottom pole to 50 degrees, where the bulb is 0.40 wide and 0.47 high.
  // The added points have to go on rising from there, or the surface would fold back.
  std::vector<Vec2> bulb = ArcOutline(kHeadRadius, -90, 50, 10);
  bulb.insert(bulb.end(), {{0.24F, 0.6F}, {0.12F, 0.7F}, {0.05F, 0.82F}, {0.04F, 0.95F}});
  mesh.Lathe(bulb, {.color = kSproutGreen, .sides = 24});
  Cheeks(mesh);
  const std::vector<Vec2> leaf{{0, 0}, {0.3F, -0.22F}, {0.68F, 0}, {0.3F, 0.22F}};
  // One end of the outline is the origin, so a turn swings the leaf about its stem: 28 degrees
  // points it right and up, 155 points it left and up.
  Plate(mesh, leaf, 0.18F, {.at = {-0.06F, 0.88F, 0}, .turn = {25, 0, 28}, .color = kLeafGreen});
  Plate(mesh, leaf, 0.18F,
        {.at = {0.05F, 0.88F, 0}, .turn = {25, 0, 155}, .scale = Vec3(0.8F), .color = kLeafGreen});
}

void SproutTorso(MeshBuilder& mesh) {
  mesh.Sphere(0.36F, {.at = {0, 0.2F, 0}, .color = kSproutGreen});
  mesh.Taper(0.31F, 0.44F, 0.56F, {.at = {0, -0.2F, 0}, .color = kClay, .sides = 18});
  mesh.BevelCylinder(0.5F, 0.2F, 0.05F,
                     {.at = {0, 0.1F, 0}, .color = kClay.Lighter(0.15F), .sides = 18});
}

void BunnyHead(MeshBuilder& mesh) {
  Skull(mesh, kBunnyPink);
  Cheeks(mesh, Color::Hex(0xFF6FA5));
  mesh.Sphere(0.06F, {.at = {0, -0.1F, -0.61F}, .scale = {1.3F, 0.9F, 1}, .color = kScarlet});
  mesh.Mirrored([&] {
    mesh.Group({.at = {0.32F, 0.88F, 0}, .turn = {0, 0, -13}}, [&] {
      mesh.Sphere(0.46F, {.scale = {0.38F, 1, 0.22F}, .color = kBunnyPink, .sides = 14});
      // The inner ear is thinner than the outer one, so it is moved forward: its front reaches
      // 0.07 + 0.33 * 0.15 = 0.12, just past the outer ear's 0.46 * 0.22 = 0.10. Without the shift
      // it would be buried.
      mesh.Sphere(0.33F,
                  {.at = {0, 0, -0.07F}, .scale = {0.3F, 1, 0.15F}, .color = kSnow, .sides = 12});
    });
  });
}

void BunnyTorso(MeshBuilder& mesh) {
  Tummy(mesh, kBunnyPink, kSnow);
  mesh.Sphere(0.19F, {.at = {0, -0.3F, 0.42F}, .color = kSnow});
  constexpr Color kBow = Color::Hex(0x3D9BFF);
  mesh.Sphere(0.07F, {.at = {0, 0.2F, -0.48F}, .color = kBow});
  mesh.Mirrored([&] {
    Plate(mesh, {{0, 0}, {0.28F, -0.16F}, {0.28F, 0.16F}}, 0.07F,
          {.at = {0, 0.2F, -0.46F}, .color = kBow});
  });
}

void KittyHead(MeshBuilder& mesh) {
  Skull(mesh, kKittyGrey, {1.08F, 0.97F, 1});
  mesh.Sphere(0.06F, {.at = {0, -0.1F, -0.61F}, .scale = {1.3F, 0.9F, 1}, .color = kBlush});
  mesh.Mirrored([&] {
    mesh.Group({.at = {0.42F, 0.58F, -0.05F}, .turn = {0, 0, -28}, .scale = {1, 1, 0.6F}}, [&] {
      mesh.Cone(0.28F, 0.5F, {.color = kKittyDark});
      mesh.Cone(0.16F, 0.32F, {.at = {0, -0.02F, -0.12F}, .turn = {8, 0, 0}, .color = kBlush});
    });
    // The lifts spread each pair of whiskers, which start 0.07 apart at the cheek and end 0.22
    // apart.
    for (const float lift : {-0.07F, 0.07F}) {
      mesh.Tube({{0.4F, lift / 2 - 0.18F, -0.47F}, {0.84F, lift * 1.6F - 0.18F, -0.42F}}, 0.018F,
                {.color = kSnow, .glow = 0.6F});
    }
  });
}

void KittyTorso(MeshBuilder& mesh) {
  Tummy(mesh, kKittyGrey, kSnow);
  mesh.Torus(0.36F, 0.06F, {.at = {0, 0.27F, 0}, .color = kScarlet});
  mesh.Sphere(0.1F, {.at = {0, 0.18F, -0.45F}, .color = kGold});
  mesh.Tube(
      {{0, -0.3F, 0.3F}, {0.5F, -0.32F, 0.45F}, {0.74F, -0.05F, 0.45F}, {0.88F, 0.18F, 0.45F}},
      0.085F, {.color = kKittyDark});
}

void FroggyHead(MeshBuilder& mesh) {
  Skull(mesh, kFrogGreen, {1.2F, 0.82F, 0.95F});
  mesh.Mirrored([&] {
    // The eye position in the design, x 0.35 and height 0.43, rests on this bulge; move one and
    // the other has to follow.
    mesh.Sphere(0.28F, {.at = {0.35F, 0.42F, -0.18F}, .color = kFrogGreen, .sides = 16});
    mesh.Sphere(0.022F, {.at = {0.07F, 0.08F, -0.575F}, .color = kInk});
  });
  // The skull is stretched sideways, so the shared cheeks have to move out with it, to 0.39 * 1.25
  // = 0.49. Unscaled, they would sit too deep in the wider head.
  mesh.Group({.at = {0, 0.08F, -0.01F}, .scale = {1.25F, 1, 1}}, [&] { Cheeks(mesh); });
}

void FroggyTorso(MeshBuilder& mesh) {
  mesh.Group({.at = {0, 0.06F, 0}, .scale = {1.12F, 1, 1}},
             [&] { Tummy(mesh, kFrogGreen, Color::Hex(0xF1F7A3)); });
}

void ChickHead(MeshBuilder& mesh) {
  Skull(mesh, kChickYellow);
  Cheeks(mesh);
  // A turn of -90 degrees would lay the tip straight forward; the further 15 make the beak droop.
  mesh.Cone(
      0.17F, 0.3F,
      {.at = {0, -0.13F, -0.7F}, .turn = {-105, 0, 0}, .scale = {1, 1, 0.6F}, .color = kBeak});
  for (const float side : {-1.0F, 0.0F, 1.0F}) {
    mesh.Sphere(0.2F, {.at = {0.16F * side, 0.72F - 0.06F * side * side, 0},
                       .turn = {0, 0, -30 * side},
                       .scale = {0.55F, 1, 0.55F},
                       .color = kScarlet,
                       .sides = 10});
  }
}

// It has not quite left its shell.
void ChickTorso(MeshBuilder& mesh) {
  constexpr int kShards = 9;
  mesh.Sphere(0.43F, {.at = {0, 0.08F, 0}, .color = kChickYellow});
  mesh.Dome(0.51F, {.at = {0, -0.03F, 0}, .turn = {180, 0, 0}, .color = kSnow, .sides = 18});
  for (int shard = 0; shard < kShards; ++shard) {
    // Nine shards stand 40 degrees apart. At radius 0.465 a ring without gaps needs a half-width
    // of 0.465 * tan 20 = 0.169, and the outline has 0.175, so neighbours overlap slightly. With
    // fewer shards the outline has to grow wider.
    mesh.Group({.turn = {0, 360.0F * static_cast<float>(shard) / kShards, 0}}, [&] {
      mesh.Extrude({{-0.175F, 0}, {0.175F, 0}, {0, 0.2F}}, 0.04F, 0,
                   {.at = {0, -0.04F, -0.465F}, .color = kSnow});
    });
  }
}

// The first entry has to stay first, because this list leads the joined one, where the default
// skin is expected at the front. Names must be unique across all rarities, as the search stops at
// the first match. A member left out keeps the design's default, such as the near-white hands.
constexpr std::array kSkins{
    SkinDesign{
        .name = "pip", .head = PipHead, .torso = PipTorso, .limbs = kPipOrange, .feet = kBrown},
    SkinDesign{.name = "sprout",
               .head = SproutHead,
               .torso = SproutTorso,
               .limbs = kLeafGreen,
               .hands = kSproutGreen,
               .feet = kBrown,
               .footShape = FootShape::Fan},
    SkinDesign{.name = "bunny",
               .head = BunnyHead,
               .torso = BunnyTorso,
               .face = {.teeth = Teeth::Buck},
               .limbs = kBunnyPink,
               .feet = kSnow},
    SkinDesign{.name = "kitty",
               .head = KittyHead,
               .torso = KittyTorso,
               .face = {.teeth = Teeth::Fangs},
               .limbs = kKittyGrey,
               .stripeColor = kKittyDark,
               .stripes = 3,
               .feet = kSnow},
    SkinDesign{.name = "froggy",
               .head = FroggyHead,
               .torso = FroggyTorso,
               .face = {.eye = {0.35F, 0.43F, -0.43F},
                        .mouth = {0, -0.14F, -0.585F},
                        .mouthWidth = 1.7F,
                        .roundness = 0.4F},
               .limbs = kFrogGreen,
               .hands = kBeak,
               .handShape = HandShape::Fan,
               .feet = kBeak,
               .footShape = FootShape::Fan},
    SkinDesign{.name = "chick",
               .head = ChickHead,
               .torso = ChickTorso,
               .face = {.eye = {0.24F, 0.15F, -0.525F}, .eyeSize = 0.9F, .mouthWidth = 0.7F},
               .limbs = kBeak,
               .hands = kChickYellow,
               .handShape = HandShape::Fan,
               .feet = kBeak,
               .footShape = FootShape::Fan},
};

}  // namespace

std::span<const SkinDesign> CommonSkins() { return kSkins; }

}  // namespace clamber
