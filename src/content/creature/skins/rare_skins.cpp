/*
 * Builds four skins, partly from boxes, domes and bands instead of the shared ball and egg, and
 * lists them with their faces and limbs in a constant table. Flat details such as lamps lie a few
 * thousandths in front of the surface that carries them: any deeper and they would vanish into it.
 * A change in the depth of a part has to be passed on to whatever lies on it.
 */
#include <array>

#include "content/creature/skins/skin_parts.h"
#include "platform/render/outline.h"

namespace clamber {
namespace {

using namespace skin_parts;

constexpr Color kTan = Color::Hex(0xFFBE8F);
constexpr Color kHatNavy = Color::Hex(0x3A3270);
constexpr Color kChrome = Color::Hex(0xC5D0E6);
constexpr Color kScreenCyan = Color::Hex(0x4FE3F0);
constexpr Color kHoney = Color::Hex(0xFFC226);
constexpr Color kBeeBrown = Color::Hex(0x4A3344);
constexpr Color kSharkBlue = Color::Hex(0x4C7FD1);

void PirateHead(MeshBuilder& mesh) {
  Skull(mesh, kTan);
  mesh.Torus(0.09F, 0.03F, {.at = {0.64F, -0.2F, -0.1F}, .turn = kFacingCamera, .color = kGold});
  // The patch lies at x -0.23, opposite the default eye at 0.23, and belongs with oneEyed in the
  // design below.
  mesh.Sphere(0.2F, {.at = {-0.23F, 0.08F, -0.55F},
                     .turn = {8, 22, 0},
                     .scale = {1, 0.95F, 0.4F},
                     .color = kInk});
  mesh.Torus(0.6F, 0.028F,
             {.at = {-0.08F, 0.16F, 0}, .turn = {0, 0, 28}, .color = kInk, .sides = 24});

  mesh.Group({.at = {0.03F, 0.36F, 0}, .turn = {0, 0, -7}}, [&] {
    mesh.Dome(0.54F, {.scale = {1, 0.8F, 1}, .color = kScarlet});
    const std::vector<Vec2> brim = RoundCorners({{-0.86F, 0},
                                                 {0.86F, 0},
                                                 {0.86F, 0.3F},
                                                 {0.48F, 0.3F},
                                                 {0.3F, 0.66F},
                                                 {-0.3F, 0.66F},
                                                 {-0.48F, 0.3F},
                                                 {-0.86F, 0.3F}},
                                                0.2F);
    mesh.Group({.at = {0, 0, -0.5F}, .turn = {14, 0, 0}}, [&] {
      mesh.Extrude(brim, 0.12F, 0.03F, {.color = kHatNavy});
      // The gold copy is 1.05 times as wide, so it shows 0.86 * 0.05 = 0.04 beyond each end. It is
      // also thinner and set back, with its front at -0.01 behind the navy one's -0.06, and so
      // appears as an edge alone.
      mesh.Extrude(brim, 0.06F, 0,
                   {.at = {0, 0.02F, 0.02F}, .scale = {1.05F, 1.06F, 1}, .color = kGold});
      for (const float slope : {-0.1F, 0.1F}) {
        mesh.Tube({{-0.19F, 0.24F - slope, -0.06F}, {0.19F, 0.24F + slope, -0.06F}}, 0.03F,
                  {.color = kSnow});
      }
      mesh.Sphere(0.12F,
                  {.at = {0, 0.38F, -0.07F}, .scale = {1, 1, 0.4F}, .color = kSnow, .sides = 10});
      mesh.Mirrored([&] { mesh.Disc(0.03F, {.at = {0.045F, 0.38F, -0.122F}, .color = kInk}); });
    });
  });
}

void PirateTorso(MeshBuilder& mesh) {
  BandedEgg(mesh, {0.46F, 0.52F, 0.44F}, 9, kSnow, kScarlet);
  mesh.Torus(0.39F, 0.07F, {.at = {0, -0.24F, 0}, .color = kBrown});
  mesh.BevelBox({0.22F, 0.2F, 0.08F}, 0.03F, {.at = {0, -0.24F, -0.45F}, .color = kGold});
}

void RobotHead(MeshBuilder& mesh) {
  mesh.RoundedBox({1.24F, 1.06F, 1}, 0.24F, {.color = kChrome});
  // The front of the screen is at -0.49 - 0.08 / 2 = -0.53, which is the eye depth in the design.
  // The surface is flat, so the design also sets the roundness to 0.
  mesh.Extrude(RoundCorners(RectangleOutline({1, 0.8F}), 0.2F), 0.08F, 0.02F,
               {.at = {0, 0, -0.49F}, .color = kScreenCyan, .glow = 0.6F});
  mesh.Cylinder(0.035F, 0.32F, {.at = {0, 0.66F, 0}, .color = kSteel});
  mesh.Sphere(0.12F, {.at = {0, 0.88F, 0}, .color = kScarlet, .glow = 0.4F, .sides = 10});
  mesh.Mirrored([&] {
    mesh.BevelCylinder(0.2F, 0.2F, 0.05F,
                       {.at = {0.66F, 0, 0}, .turn = {0, 0, 90}, .color = kGold});
  });
}

void RobotTorso(MeshBuilder& mesh) {
  // Bridges the gap to the head. The chest ends at -0.08 + 0.38 = 0.30 and the underside of the
  // head lies at 0.88 - 0.53 = 0.35, while the neck spans 0.25 to 0.55 and so enters both.
  mesh.Cylinder(0.18F, 0.3F, {.at = {0, 0.4F, 0}, .color = kSteel});
  mesh.RoundedBox({0.86F, 0.76F, 0.72F}, 0.16F, {.at = {0, -0.08F, 0}, .color = kChrome});
  mesh.BevelBox({0.56F, 0.4F, 0.06F}, 0.03F, {.at = {0, -0.08F, -0.36F}, .color = kHatNavy});
  float x = -0.16F;
  for (const Color lamp : {kScarlet, kGold, kScreenCyan}) {
    // The front of the panel is at -0.36 - 0.03 = -0.39, and the lamps lie 0.005 before it so that
    // the two surfaces don't compete for the same depth.
    mesh.Disc(0.06F, {.at = {x, 0, -0.395F}, .color = lamp, .glow = 1});
    x += 0.16F;
  }
  mesh.Quad({0.42F, 0.06F}, {.at = {0, -0.17F, -0.395F}, .color = kChrome});
}

void BeeHead(MeshBuilder& mesh) {
  Skull(mesh, kHoney);
  Cheeks(mesh);
  // Larger than the skull's 0.62, or it would be buried. The turn tips the cap back by 42 degrees,
  // which leaves the face bare.
  mesh.Dome(0.64F, {.at = {0, 0.02F, 0.02F}, .turn = {42, 0, 0}, .color = kBeeBrown, .sides = 24});
  mesh.Mirrored([&] {
    mesh.Tube({{0.18F, 0.55F, -0.1F}, {0.24F, 0.85F, -0.1F}, {0.42F, 0.98F, -0.1F}}, 0.035F,
              {.color = kBeeBrown});
    mesh.Sphere(0.1F, {.at = {0.45F, 0.99F, -0.1F}, .color = kHoney, .sides = 10});
  });
}

void BeeTorso(MeshBuilder& mesh) {
  constexpr Color kWing = Color::Hex(0xD8F3FF);
  BandedEgg(mesh, {0.48F, 0.58F, 0.46F}, 7, kBeeBrown, kHoney);
  // The base of the sting, at -0.68 + 0.13 = -0.55, is sunk into the egg, which ends at -0.58. Its
  // brown continues the lowest band.
  mesh.Cone(0.1F, 0.26F, {.at = {0, -0.68F, 0}, .turn = {180, 0, 0}, .color = kBeeBrown});
  mesh.Mirrored([&] {
    mesh.Sphere(0.46F, {.at = {0.68F, 0.36F, 0.38F},
                        .turn = {0, -12, 28},
                        .scale = {1, 0.55F, 0.1F},
                        .color = kWing,
                        .glow = 0.4F});
    mesh.Sphere(0.32F, {.at = {0.62F, -0.04F, 0.36F},
                        .turn = {0, -12, -15},
                        .scale = {1, 0.55F, 0.1F},
                        .color = kWing,
                        .glow = 0.4F});
  });
}

void SharkHead(MeshBuilder& mesh) {
  Skull(mesh, kSharkBlue, {1.08F, 1, 1});
  // A turn of 180 degrees would cover just the lower half; stopping 12 short raises the white at
  // the front to 0.628 * sin 12 = 0.13, so the mouth falls on it. The radius is 0.008 more than
  // the skull's and the scale is the same, so the white lies evenly over the blue.
  mesh.Dome(0.628F, {.turn = {-168, 0, 0}, .scale = {1.08F, 1, 1}, .color = kSnow, .sides = 26});
  Plate(mesh, {{-0.3F, 0}, {0.3F, 0}, {0.2F, 0.28F}, {0.32F, 0.66F}, {-0.12F, 0.42F}}, 0.1F,
        {.at = {0, 0.48F, 0}, .scale = {1, 1, 1.8F}, .color = kSharkBlue.Darker(0.15F)});
}

void SharkTorso(MeshBuilder& mesh) {
  const Color fin = kSharkBlue.Darker(0.15F);
  Tummy(mesh, kSharkBlue, kSnow);
  // The stalk narrows downwards and ends at -0.58 - 0.25 = -0.83, inside the tail fin placed at
  // -0.82.
  mesh.Taper(0.09F, 0.3F, 0.5F, {.at = {0, -0.58F, 0.12F}, .color = kSharkBlue});
  Plate(mesh, {{0, 0.14F}, {-0.46F, -0.34F}, {0, -0.16F}, {0.46F, -0.34F}}, 0.12F,
        {.at = {0, -0.82F, 0.12F}, .color = fin});
  mesh.Mirrored([&] {
    Plate(mesh, {{0, 0.2F}, {0, -0.18F}, {0.48F, -0.3F}}, 0.12F,
          {.at = {0.36F, 0, 0.1F}, .color = fin});
  });
}

// Where hands are left out, as for the bee and the shark, the near-white default applies. A stripe
// colour comes together with a stripe count, since the count defaults to 0.
constexpr std::array kSkins{
    SkinDesign{.name = "pirate",
               .head = PirateHead,
               .torso = PirateTorso,
               .face = {.teeth = Teeth::Buck, .oneEyed = true},
               .limbs = kSnow,
               .stripeColor = kScarlet,
               .stripes = 4,
               .hands = kTan,
               .feet = kHatNavy},
    SkinDesign{.name = "robot",
               .head = RobotHead,
               .torso = RobotTorso,
               .face = {.eye = {0.23F, 0.1F, -0.53F},
                        .eyeSize = 0.92F,
                        .mouth = {0, -0.22F, -0.545F},
                        .roundness = 0},
               .limbs = kChrome,
               .stripeColor = kHatNavy,
               .stripes = 4,
               .hands = kGold,
               .handShape = HandShape::Pincer,
               .feet = kScarlet},
    SkinDesign{
        .name = "bee", .head = BeeHead, .torso = BeeTorso, .limbs = kBeeBrown, .feet = kHoney},
    SkinDesign{.name = "shark",
               .head = SharkHead,
               .torso = SharkTorso,
               .face = {.eye = {0.27F, 0.15F, -0.52F},
                        .eyeSize = 0.88F,
                        .mouth = {0, -0.28F, -0.578F},
                        .mouthWidth = 1.6F,
                        .teeth = Teeth::Saw},
               .limbs = kSharkBlue,
               .handShape = HandShape::Fan,
               .feet = kGold,
               .footShape = FootShape::Fan},
};

}  // namespace

std::span<const SkinDesign> RareSkins() { return kSkins; }

}  // namespace clamber
