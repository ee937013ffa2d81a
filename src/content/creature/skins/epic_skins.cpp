/*
 * Builds four skins from shared pieces and raw shapes, with a head and a torso function for each,
 * and lists them in a constant table. Many numbers here depend on others: trims, pearls and stars
 * are placed where the edge or tip of another part ends up. A change to a hat, cape or wing
 * therefore has to be carried through to what sits on it.
 */
#include <array>

#include "content/creature/skins/skin_parts.h"
#include "platform/render/outline.h"

namespace clamber {
namespace {

using namespace skin_parts;

constexpr Color kDragonPlum = Color::Hex(0xD6409F);
constexpr Color kMartianGreen = Color::Hex(0x7BE07B);
constexpr Color kSuitOrange = Color::Hex(0xFF8A3C);
constexpr Color kRobeIndigo = Color::Hex(0x5B4BDB);
constexpr Color kPeach = Color::Hex(0xFFCBA4);
constexpr Color kLionTawny = Color::Hex(0xFFB84D);
constexpr Color kMane = Color::Hex(0xB85A2B);
constexpr Color kSapphire = Color::Hex(0x3D9BFF);

void DragonHead(MeshBuilder& mesh) {
  Skull(mesh, kDragonPlum);
  // The muzzle reaches forward to 0.42 + 0.36 * 0.8 = 0.71, so the design below puts the mouth at
  // -0.715; at the default of -0.575 it would be hidden inside.
  mesh.Sphere(0.36F, {.at = {0, -0.21F, -0.42F},
                      .scale = {1.15F, 0.78F, 0.8F},
                      .color = kDragonPlum.Lighter(0.4F),
                      .sides = 18});
  mesh.Cone(0.11F, 0.28F, {.at = {0, 0.68F, -0.1F}, .color = kGold});
  mesh.Mirrored([&] {
    mesh.Sphere(0.03F, {.at = {0.1F, -0.08F, -0.66F}, .color = kInk});
    mesh.TaperedTube({{0.3F, 0.45F, 0}, {0.5F, 0.72F, 0}, {0.45F, 1.02F, 0}}, 0.14F, 0.03F,
                     {.color = kCream});
    Plate(mesh, {{0, 0.18F}, {0, -0.18F}, {0.3F, -0.08F}, {0.2F, 0.04F}, {0.38F, 0.26F}}, 0.03F,
          {.at = {0.54F, 0.05F, 0}, .color = kGold});
  });
}

void DragonTorso(MeshBuilder& mesh) {
  Tummy(mesh, kDragonPlum, kGold.Lighter(0.35F));
  mesh.TaperedTube({{0, -0.3F, 0.25F}, {0.08F, -0.7F, 0.35F}, {0.4F, -0.88F, 0.35F}}, 0.2F, 0.06F,
                   {.color = kDragonPlum});
  Plate(mesh, {{0, 0.18F}, {0, -0.18F}, {0.32F, 0}}, 0.05F,
        {.at = {0.38F, -0.88F, 0.35F}, .color = kGold});
  mesh.Mirrored([&] {
    mesh.Group({.at = {0.3F, 0.05F, 0.32F}, .turn = {0, -14, 0}}, [&] {
      Plate(mesh,
            {{0, 0.1F},
             {0, -0.15F},
             {0.3F, -0.08F},
             {0.48F, -0.3F},
             {0.64F, -0.02F},
             {0.98F, -0.1F},
             {0.88F, 0.3F},
             {0.55F, 0.55F}},
            0.05F, {.color = kGold});
      // Runs along the upper edge of the membrane through four points of its outline, so a change
      // to those points has to be made in both lists.
      mesh.TaperedTube({{0, 0.1F, 0}, {0.55F, 0.55F, 0}, {0.88F, 0.3F, 0}, {0.98F, -0.1F, 0}},
                       0.08F, 0.05F, {.color = kDragonPlum});
    });
  });
}

void AstronautHead(MeshBuilder& mesh) {
  Skull(mesh, kMartianGreen);
  // A shell round the back of the head, open towards -z.
  mesh.Lathe(ArcOutline(0.75F, -90, 38, 9), {.turn = kFacingCamera, .color = kSnow, .sides = 26});
  // Seen straight on, this dark disc of radius 0.6 fills the helmet's opening of 0.59, so the
  // inside of the shell doesn't show around the head.
  mesh.Cylinder(0.6F, 0.02F, {.at = {0, 0, -0.25F}, .turn = kFacingCamera, .color = kInk});
  // Covers the cut edge of the shell. The arc stops at 38 degrees, where its radius is 0.75 * cos
  // 38 = 0.59 and its depth 0.75 * sin 38 = 0.46, so another angle there means another ring here.
  mesh.Torus(0.585F, 0.055F,
             {.at = {0, 0, -0.45F}, .turn = kFacingCamera, .color = kSuitOrange, .sides = 26});
  mesh.Mirrored([&] {
    mesh.BevelCylinder(0.2F, 0.18F, 0.05F,
                       {.at = {0.76F, 0, 0}, .turn = {0, 0, 90}, .color = kSapphire});
  });
  mesh.Tube({{0.78F, 0.15F, 0}, {0.84F, 0.72F, 0}}, 0.025F, {.color = kSteel});
  mesh.Sphere(0.08F, {.at = {0.845F, 0.76F, 0}, .color = kScarlet, .glow = 0.4F, .sides = 10});
}

void AstronautTorso(MeshBuilder& mesh) {
  mesh.Sphere(0.48F, {.at = {0, -0.08F, 0}, .color = kSnow, .sides = 20});
  mesh.BevelBox({0.42F, 0.3F, 0.12F}, 0.04F, {.at = {0, -0.12F, -0.44F}, .color = kSapphire});
  Star(mesh, 0.11F, {.at = {0, -0.12F, -0.5F}, .color = kGold, .glow = 0.5F});
  mesh.Mirrored([&] {
    mesh.Capsule(0.19F, 0.75F, {.at = {0.42F, -0.05F, 0.35F}, .color = kSteel});
    mesh.Cone(0.13F, 0.36F,
              {.at = {0.42F, -0.58F, 0.35F}, .turn = {180, 0, 0}, .color = kGold, .glow = 1});
  });
}

void WizardHead(MeshBuilder& mesh) {
  Skull(mesh, kPeach);
  mesh.Sphere(0.085F,
              {.at = {0, -0.1F, -0.62F}, .color = kPeach * Color::Hex(0xFFD0D0), .sides = 10});
  // The beard comes forward to 0.3 + 0.52 * 0.62 = 0.62, and the mouth in the design, at -0.64,
  // lies just in front of it. The profile begins and ends on the axis, which closes the shape.
  mesh.Lathe(
      {{0, -0.62F}, {0.16F, -0.48F}, {0.38F, -0.2F}, {0.52F, 0.05F}, {0.5F, 0.2F}, {0, 0.2F}},
      {.at = {0, -0.38F, -0.3F}, .scale = {1, 1, 0.62F}, .color = kSnow, .sides = 18});

  mesh.Group({.at = {0, 0.42F, 0}, .turn = {10, 0, 6}}, [&] {
    mesh.Sphere(0.88F, {.scale = {1, 0.1F, 0.9F}, .color = kRobeIndigo});
    mesh.Taper(0.52F, 0.22F, 0.55F, {.at = {0, 0.3F, 0}, .color = kRobeIndigo, .sides = 18});
    mesh.Taper(0.54F, 0.47F, 0.14F, {.at = {0, 0.13F, 0}, .color = kGold, .sides = 18});
    // Starts at 0.52, below the cone's top at 0.575, and slightly wider than that top, which hides
    // the joint.
    mesh.TaperedTube({{0, 0.52F, 0}, {0.06F, 0.8F, 0}, {0.38F, 0.9F, 0}}, 0.235F, 0.04F,
                     {.color = kRobeIndigo});
    Star(mesh, 0.15F, {.at = {0.48F, 0.84F, -0.03F}, .color = kGold, .glow = 0.7F});
    // The cone narrows by 0.3 over a height of 0.55, a slope of about 28 degrees, so a star leant
    // back by 28 lies flat on it.
    Star(mesh, 0.11F,
         {.at = {-0.03F, 0.38F, -0.345F}, .turn = {28, 0, 0}, .color = kGold, .glow = 0.7F});
  });
}

void WizardTorso(MeshBuilder& mesh) {
  mesh.Lathe({{0, -0.46F}, {0.56F, -0.46F}, {0.44F, -0.05F}, {0.34F, 0.3F}, {0, 0.5F}},
             {.scale = {1, 1, 0.85F}, .color = kRobeIndigo, .sides = 18});
  // Has the same squash of 0.85 as the robe, without which the hem would stand off at front and
  // back.
  mesh.Torus(0.54F, 0.06F, {.at = {0, -0.45F, 0}, .scale = {1, 1, 0.85F}, .color = kGold});
  mesh.Mirrored([&] {
    Star(mesh, 0.09F,
         {.at = {0.26F, -0.22F, -0.36F}, .turn = {14, -30, 0}, .color = kGold, .glow = 0.7F});
  });
}

void KingHead(MeshBuilder& mesh) {
  Skull(mesh, kLionTawny);
  mesh.Extrude(RoundCorners(StarOutline(11, 0.98F, 0.7F), 0.14F, 2), 0.5F, 0.04F,
               {.at = {0, 0, 0.14F}, .color = kMane});
  mesh.Sphere(0.07F, {.at = {0, -0.09F, -0.62F}, .scale = {1.4F, 0.85F, 1}, .color = kBrown});
  mesh.Mirrored([&] {
    mesh.Sphere(0.15F, {.at = {0.5F, 0.42F, -0.15F}, .color = kLionTawny, .sides = 10});
  });

  constexpr int kPoints = 6;
  mesh.Group({.at = {0, 0.62F, -0.2F}, .turn = {-8, 0, -8}}, [&] {
    mesh.Taper(0.31F, 0.36F, 0.22F, {.color = kGold, .glow = 0.3F});
    mesh.Sphere(0.07F, {.at = {0, 0.01F, -0.34F}, .color = kSapphire, .sides = 8});
    for (int point = 0; point < kPoints; ++point) {
      mesh.Group({.turn = {0, 360.0F * static_cast<float>(point) / kPoints, 0}}, [&] {
        mesh.Extrude({{-0.18F, 0}, {0.18F, 0}, {0, 0.3F}}, 0.05F, 0,
                     {.at = {0, 0.1F, -0.3F}, .turn = {-12, 0, 0}, .color = kGold, .glow = 0.3F});
        // The lean of 12 degrees takes a point's tip to height 0.1 + 0.3 * cos 12 = 0.39 and depth
        // -0.3 - 0.3 * sin 12 = -0.36, where the pearl sits. Another lean or height needs another
        // place for the pearl.
        mesh.Sphere(0.05F, {.at = {0, 0.4F, -0.365F}, .color = kSnow});
      });
    }
  });
}

void KingTorso(MeshBuilder& mesh) {
  Tummy(mesh, kLionTawny, kCream);
  Plate(mesh, {{-0.38F, 0.4F}, {0.38F, 0.4F}, {0.8F, -0.62F}, {-0.8F, -0.62F}}, 0.15F,
        {.at = {0, 0, 0.42F}, .turn = {-10, 0, 0}, .color = kScarlet});
  // The cape leans by 10 degrees, which takes its lower edge back to 0.42 + 0.62 * sin 10 = 0.53,
  // and the trim follows it there. It stops at 0.72, short of the 0.8 corners, which the plate
  // rounds off.
  mesh.Tube({{-0.72F, -0.6F, 0.52F}, {0.72F, -0.6F, 0.52F}}, 0.09F, {.color = kSnow});
  mesh.Torus(0.38F, 0.1F, {.at = {0, 0.22F, 0}, .color = kSnow});
  mesh.Sphere(0.09F, {.at = {0, 0.17F, -0.48F}, .color = kScarlet, .sides = 8});
}

// The astronaut keeps the plain skull and so needs no face entry. Members must be named in the
// order in which SkinDesign declares them, or the table doesn't compile.
constexpr std::array kSkins{
    SkinDesign{.name = "dragon",
               .head = DragonHead,
               .torso = DragonTorso,
               .face = {.eye = {0.24F, 0.2F, -0.51F},
                        .eyeSize = 0.9F,
                        .mouth = {0, -0.27F, -0.715F},
                        .teeth = Teeth::Fangs},
               .limbs = kDragonPlum,
               .hands = kGold,
               .handShape = HandShape::Fan,
               .feet = kGold,
               .footShape = FootShape::Fan},
    SkinDesign{.name = "astronaut",
               .head = AstronautHead,
               .torso = AstronautTorso,
               .limbs = kSnow,
               .stripeColor = kSuitOrange,
               .stripes = 3,
               .hands = kSuitOrange,
               .feet = kSapphire},
    SkinDesign{.name = "wizard",
               .head = WizardHead,
               .torso = WizardTorso,
               .face = {.eyeSize = 0.9F, .mouth = {0, -0.31F, -0.64F}, .roundness = 0.6F},
               .limbs = kRobeIndigo,
               .hands = kPeach,
               .feet = kGold},
    SkinDesign{.name = "king",
               .head = KingHead,
               .torso = KingTorso,
               .face = {.teeth = Teeth::Fangs},
               .limbs = kLionTawny,
               .feet = kScarlet},
};

}  // namespace

std::span<const SkinDesign> EpicSkins() { return kSkins; }

}  // namespace clamber
