// Boxes and crumbling walls: a whole that limbs can plant on, and a hidden grid of its parts.
#include <cmath>

#include <fmt/core.h>

#include "content/effects/effects.h"
#include "content/level/models/breakable_models.h"
#include "content/level/objects/piece_kit.h"
#include "content/level/objects/piece_types.h"
#include "gameplay/breakables/destruction.h"
#include "gameplay/items/item.h"
#include "gameplay/tags.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace clamber {
namespace {

constexpr float kLongestSide = 12;
// An aim for GridFor and not a strict limit, as rounding can go over it: a 12 by 12 wall gets 5 by
// 5, or 25 parts.
constexpr float kMostParts = 24;
constexpr float kPartMass = 0.5F;
/// A little smaller than its cell, so that a part can slip out from among the others.
constexpr float kPartFit = 0.85F;
// Newtons on each part: a box bursts, and a wall only slumps.
constexpr float kBoxBlast = 220;
constexpr float kCrumbleBlast = 60;

Vec2 ReadSize(const LevelObject& source) {
  if (std::max(source.size().x, source.size().y) > kLongestSide) {
    source.Fail(fmt::format("it may be at most {} tiles a side", kLongestSide));
  }
  return source.size();
}

// Parts are about `partSide` wide until that would make too many, and then they grow with the
// area. A 4 by 2 box at 0.6 gets 7 by 3. A side that rounds to no parts still gets one, which
// keeps the division by the grid valid.
Vec2Int GridFor(Vec2 size, float partSide) {
  const float side = std::max(partSide, std::sqrt(size.x * size.y / kMostParts));
  return glm::max(Vec2Int(glm::round(size / side)), 1);
}

/// All of a Destruction but how it is set off. The dust goes up when the parts appear.
Destruction::Config AddWholeAndParts(GameObject& piece, Vec2 size, Vec2Int grid, MeshPtr whole,
                                     const MeshPtr& part, Color dust) {
  // The whole's collider and the loose parts have objects of their own, so that one can be
  // switched off and the other on while the piece and its trigger zone remain.
  GameObject& solid = piece.AddChild("Solid");
  GameObject& parts = piece.AddChild("Parts");
  parts.SetActive(false);
  Destruction::Config config{.singleVisual = AddModel(piece, std::move(whole)),
                             .boxParts = parts,
                             .singleCollider = AddWallCollider(solid, size),
                             .trigger = AddZone(piece, size)};

  const Vec2 cell = size / Vec2(grid);
  for (int i = 0; i < grid.x * grid.y; ++i) {
    // Parts go row by row from the lower left. The division is between whole numbers and gives the
    // row: in a 3 by 2 grid of unit cells, part 4 is in column 1, row 1, with its centre at {0,
    // 0.5}.
    const Vec2 center = (Vec2(i % grid.x, i / grid.x) + 0.5F) * cell - size / 2.0F;
    GameObject& object = parts.AddChild("Part", {center, 0});
    object.SetLayer(Layers::kDebris);
    object.Add<MeshRenderer>({.mesh = part});
    object.Add<BoxCollider>({.size = {cell * kPartFit, 0.5F}});
    // A kinematic body ignores forces, so the parts hold their places until that is changed. The
    // locks then keep them in the plane of the level, turning only about the line of sight.
    config.rigidbodies.emplace_back(
        object.Add<RigidBody>({.mass = kPartMass,
                               .angularDrag = 1,
                               .isKinematic = true,
                               .interpolate = true,
                               .lockPosition = {.z = true},
                               .lockRotation = {.x = true, .y = true}}));
  }
  PoofEffect(std::min(Length(size) / 2, 1.5F), dust)(parts.AddChild("Dust"));
  return config;
}

}  // namespace

Template ReadBox(LevelObject& source) {
  return [size = ReadSize(source)](GameObject& piece) {
    // The same grid sizes the splinters' mesh and places them, so together they fill the crate. A
    // box of 1.2 by 1.2 breaks into 2 by 2.
    const Vec2Int grid = GridFor(size, 0.6F);
    Destruction::Config destruction = AddWholeAndParts(
        piece, size, grid, CrateMesh(size), SplinterMesh(size / Vec2(grid)), Color::Hex(0xFFE7C2));
    destruction.explodeForce = kBoxBlast;
    piece.Add<Destruction>(std::move(destruction));
    // The reach lets a hand act on the box as an item. Unlike a crumbling wall, it does not ask to
    // be destroyed by its trigger zone.
    piece.Add<Item>({.type = ItemType::Box, .trigger = AddReach(piece)});
  };
}

Template ReadCrumblingWall(LevelObject& source) {
  return
      [size = ReadSize(source), delay = source.Number("delay", 1.5F, 0.1F, 60)](GameObject& piece) {
        const Vec2Int grid = GridFor(size, 0.7F);
        Destruction::Config destruction =
            AddWholeAndParts(piece, size, grid, CrackedWallMesh(size, grid),
                             StoneMesh(size / Vec2(grid)), Color::Hex(0xF3E6D4));
        // The level's `delay` is how long the wall gives its signal, and the next setting lets the
        // trigger zone set it off. No Item is added, so it is not something to pick up.
        destruction.signalPeriod = delay;
        destruction.destructOnTrigger = true;
        destruction.explodeForce = kCrumbleBlast;
        piece.Add<Destruction>(std::move(destruction));
      };
}

}  // namespace clamber
