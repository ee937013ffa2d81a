/*
 * Shapes a creature's pieces from spheres, tubes and flat outlines, and caches them by key so that
 * creatures in one skin share them. Pieces that depend on the skin have its name in their key;
 * eyes, pupils and crosses are the same for every skin. The viewer is towards -z, so flat features
 * are layered in small negative steps. The places of the eyes and mouth are worked out apart from
 * their meshes, so the animated face and the one-piece portrait agree.
 */
#include "content/creature/creature_meshes.h"

#include <cmath>
#include <string>

#include "content/creature/skins/skin_parts.h"
#include "platform/render/outline.h"
#include "platform/render/tube.h"

namespace clamber {
namespace {

using namespace skin_parts;

constexpr Color kThroat = Color::Hex(0x4A1838);
/// Eyes that followed the curve of the head all the way would look in two directions.
constexpr float kEyeSplay = 0.55F;
constexpr float kMouthRadius = 0.19F;
/// Flat features are stacked this far apart.
constexpr float kLayer = 0.008F;

// The key joins name and piece, as in "name-head". Skin names must therefore be unique: a second
// skin of the same name would be given the first one's meshes.
MeshPtr SkinMesh(const SkinDesign& skin, std::string_view piece,
                 const std::function<void(MeshBuilder&)>& build) {
  return CachedMesh(std::string(skin.name).append("-").append(piece), build);
}

/// Three round-tipped digits, spread from a small palm.
void Fan(MeshBuilder& mesh, Color color) {
  mesh.Sphere(0.42F, {.color = color, .sides = 12});
  // The group turns about the palm's centre, so each digit swings out along an arc: at 48 degrees
  // its middle is 0.31 to the side and 0.28 up, instead of 0.42 up.
  for (const float angle : {-48.0F, 0.0F, 48.0F}) {
    mesh.Group({.turn = {0, 0, angle}}, [&] {
      mesh.Sphere(0.36F,
                  {.at = {0, 0.42F, 0}, .scale = {0.56F, 1, 0.7F}, .color = color, .sides = 8});
    });
  }
}

/// Hanging from an upper lip at `lip`.
void AddTeeth(MeshBuilder& mesh, Teeth teeth, float lip) {
  // Two layers forward, because the throat is at 0 and the tongue one layer in front of it.
  const auto tooth = [&](float x, const std::vector<Vec2>& outline) {
    mesh.Polygon(outline, {.at = {x, lip, -2 * kLayer}, .glow = 1});
  };
  const std::vector<Vec2> fang{{-0.033F, 0}, {0.033F, 0}, {0, -0.075F}};
  // Only one side is described. A fang is 0.066 wide, so those centred on 0.033 and 0.099 touch at
  // 0.066, and with their mirror images make an unbroken row of four. Buck teeth start at 0.005,
  // which leaves a gap of 0.01 between them.
  mesh.Mirrored([&] {
    if (teeth == Teeth::Buck) tooth(0.005F, {{0, 0}, {0.06F, 0}, {0.06F, -0.08F}, {0, -0.08F}});
    if (teeth == Teeth::Fangs || teeth == Teeth::Saw) tooth(0.099F, fang);
    if (teeth == Teeth::Saw) tooth(0.033F, fang);
  });
}

// The turn, in degrees, that makes a flat feature facing -z look away from the head's centre. At
// (0.2, 0, -0.2) the full turn is -45 about y; a roundness of 0.5 makes it -22.5, and 0 keeps the
// feature flat. `place` should have a negative z, or the angle passes 90.
Vec3 OutwardTurn(Vec3 place, float roundness) {
  return Vec3(std::atan2(place.y, -place.z), -std::atan2(place.x, -place.z), 0) * kRadToDeg *
         roundness;
}

}  // namespace

MeshPtr HeadMesh(const SkinDesign& skin) { return SkinMesh(skin, "head", skin.head); }

MeshPtr TorsoMesh(const SkinDesign& skin) { return SkinMesh(skin, "torso", skin.torso); }

MeshPtr HandMesh(const SkinDesign& skin) {
  return SkinMesh(skin, "hand", [&skin](MeshBuilder& mesh) {
    const Color color = skin.hands;
    // A shape with no case here would give an empty mesh.
    switch (skin.handShape) {
      case HandShape::Mitten:
        mesh.Sphere(0.47F, {.color = color, .sides = 14});
        for (const float angle : {-44.0F, 0.0F, 44.0F}) {
          mesh.Group({.turn = {0, 0, angle}}, [&] {
            mesh.Sphere(0.2F, {.at = {0, 0.42F, -0.08F}, .color = color, .sides = 8});
          });
        }
        break;
      // The palm is steel in any skin; only the claws take the skin's hand colour.
      case HandShape::Pincer:
        mesh.Sphere(0.36F, {.at = {0, -0.15F, 0}, .color = kSteel, .sides = 12});
        mesh.Mirrored([&] {
          mesh.TaperedTube({{0.15F, -0.1F, 0}, {0.42F, 0.25F, 0}, {0.22F, 0.62F, 0}}, 0.22F, 0.12F,
                           {.color = color, .sides = 8});
        });
        break;
      case HandShape::Fan:
        Fan(mesh, color);
        break;
    }
  });
}

MeshPtr FootMesh(const SkinDesign& skin) {
  return SkinMesh(skin, "foot", [&skin](MeshBuilder& mesh) {
    if (skin.footShape == FootShape::Fan) {
      Fan(mesh, skin.feet);
      return;
    }
    mesh.Sphere(0.52F, {.scale = {1.1F, 0.92F, 1}, .color = skin.feet, .sides = 14});
    mesh.Torus(0.22F, 0.13F, {.at = {0, -0.44F, 0}, .color = kCream, .sides = 10});
  });
}

// The dark rim is what is left to see, as a line, when a blink flattens the eye.
MeshPtr EyeMesh() {
  return CachedMesh("eye", [](MeshBuilder& mesh) {
    // The dome is scaled along its own axis before it is turned to the camera, so `depth / radius`
    // makes it bulge by exactly `depth`.
    const auto lens = [&mesh](float radius, float depth, Color color, float glow) {
      mesh.Dome(radius, {.turn = kFacingCamera,
                         .scale = {1, depth / radius, 1.12F},
                         .color = color,
                         .glow = glow,
                         .sides = 18});
    };
    lens(0.201F, 0.075F, kInk.Lighter(0.15F), 1);
    // Narrower than the rim by 0.009 but 0.03 deeper, so it covers all of the rim but a thin
    // border.
    lens(0.192F, 0.105F, kWhite, 0.65F);
  });
}

MeshPtr PupilMesh() {
  return CachedMesh("pupil", [](MeshBuilder& mesh) {
    // Just in front of the white, which bulges to 0.105; any nearer to the head and the white
    // would swallow it. The glints go one layer further out.
    mesh.Disc(0.122F, {.at = {0, 0, -0.108F}, .scale = {1, 1.12F, 1}, .color = kInk, .glow = 1});
    mesh.Disc(0.044F, {.at = {-0.04F, 0.052F, -0.108F - kLayer}, .glow = 1});
    mesh.Disc(0.02F, {.at = {0.045F, -0.05F, -0.108F - kLayer}, .glow = 1, .sides = 8});
  });
}

MeshPtr CrossedEyeMesh() {
  return CachedMesh("crossed-eye", [](MeshBuilder& mesh) {
    mesh.Mirrored([&] {
      mesh.Tube({{-0.11F, -0.11F, -0.05F}, {0.11F, 0.11F, -0.05F}}, 0.04F,
                {.color = kInk, .glow = 1});
    });
  });
}

MeshPtr SmileMesh(const SkinDesign& skin) {
  return SkinMesh(skin, "smile", [&skin](MeshBuilder& mesh) {
    constexpr float kLip = 0.07F;
    // The lower half of a circle, its flat side up as the lip. It reaches down to 0.07 - 0.19 =
    // -0.12, and the tongue ends at -0.107, inside it.
    mesh.Polygon(RoundCorners(ArcOutline(kMouthRadius, 180, 360, 6), 0.04F, 2),
                 {.at = {0, kLip, 0}, .color = kThroat, .glow = 1});
    mesh.Disc(0.09F,
              {.at = {0, -0.06F, -kLayer}, .scale = {1, 0.52F, 1}, .color = kBlush, .glow = 1});
    AddTeeth(mesh, skin.face.teeth, kLip);
  });
}

MeshPtr OpenMouthMesh(const SkinDesign& skin) {
  return SkinMesh(skin, "open-mouth", [&skin](MeshBuilder& mesh) {
    mesh.Disc(kMouthRadius, {.scale = {1, 0.85F, 1}, .color = kThroat, .glow = 1});
    mesh.Disc(0.11F,
              {.at = {0, -0.09F, -kLayer}, .scale = {1, 0.55F, 1}, .color = kBlush, .glow = 1});
    // A skin without teeth still shows buck teeth here, though its smile has none. The lip is a
    // little below the mouth's top, which is at 0.16.
    AddTeeth(mesh, skin.face.teeth == Teeth::None ? Teeth::Buck : skin.face.teeth, 0.135F);
  });
}

std::vector<Part> EyePlaces(const FaceLayout& face) {
  std::vector<Part> places;
  // The right eye comes first, and a one-eyed face keeps only that one, at `face.eye` exactly as
  // given. Each turn comes from the mirrored place, so the two eyes splay opposite ways.
  for (const float side : {1.0F, -1.0F}) {
    const Vec3 at = face.eye * Vec3(side, 1, 1);
    places.push_back({.at = at,
                      .turn = OutwardTurn(at, face.roundness * kEyeSplay),
                      .scale = Vec3(face.eyeSize)});
    if (face.oneEyed) break;
  }
  return places;
}

Part MouthPlace(const FaceLayout& face) {
  return {.at = face.mouth,
          .turn = OutwardTurn(face.mouth, face.roundness),
          .scale = {face.mouthWidth, 1, 1}};
}

// Not cached itself: each call merges the pieces again. The limbs follow fixed points, as there is
// no rig or rope to pose them.
MeshPtr PortraitMesh(const SkinDesign& skin) {
  constexpr Vec3 kBlobScale{0.5F};
  MeshBuilder mesh;
  mesh.Append(*TorsoMesh(skin));
  mesh.Group({.at = {0, kNeckLength, -0.1F}, .turn = {0, 0, -5}}, [&] {
    mesh.Append(*HeadMesh(skin));
    mesh.Append(*SmileMesh(skin), MouthPlace(skin.face));
    for (const Part& place : EyePlaces(skin.face)) {
      mesh.Append(*EyeMesh(), place);
      mesh.Append(*PupilMesh(), place);
    }
  });
  mesh.Mirrored([&] {
    const auto limb = [&](const std::vector<Vec3>& points, const MeshPtr& blob, float angle) {
      Mesh tube;
      ShapeTube(tube, points,
                {.startRadius = kLimbStartRadius,
                 .endRadius = kLimbEndRadius,
                 .segments = 32,
                 .color = skin.limbs,
                 .stripeColor = skin.stripeColor,
                 .stripes = skin.stripes});
      mesh.Append(tube);
      // Hands and feet are modelled about a unit across, so they are halved here, and put where
      // the tube ends.
      mesh.Append(*blob, {.at = points.back(), .turn = {0, 0, angle}, .scale = kBlobScale});
    };
    limb({{0.2F, 0.2F, 0}, {0.8F, 0.16F, 0}, {1.15F, 0.62F, -0.1F}}, HandMesh(skin), -25);
    limb({{0.15F, -0.25F, 0}, {0.42F, -0.68F, 0}, {0.8F, -0.84F, -0.1F}}, FootMesh(skin), -110);
  });
  return mesh.Build();
}

}  // namespace clamber
