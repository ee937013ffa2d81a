#include "content/level/level_loader.h"

#include "content/level/walls/walls.h"
#include "gameplay/hints/start_tutorial.h"
#include "gameplay/levels/level.h"
#include "gameplay/tags.h"
#include "platform/physics/physics.h"

namespace clamber {
namespace {

void MeetOnly(int layer, int other) {
  for (int each = 0; each < LayerMask::kLayerCount; ++each) {
    Physics::IgnoreLayerCollision(layer, each, each != other);
  }
}

void SetLayerRules() {
  // A carried item's wide reach trigger must not set off zones for its hand.
  MeetOnly(Layers::kUsable, Layers::kBalls);
  MeetOnly(Layers::kBodyZone, Layers::kPlayer);
  Physics::IgnoreLayerCollision(Layers::kDebris, Layers::kBalls);
  Physics::IgnoreLayerCollision(Layers::kDebris, Layers::kPlayer);
  // A planted limb is sunk into its wall, and would push one that is free to move for ever.
  Physics::IgnoreLayerCollision(Layers::kLooseWalls, Layers::kBalls);
}

/// Only ever measured, so it is kept out of the simulation.
BoxCollider& AddBounds(GameObject& root, Vec2 size) {
  auto& bounds = root.AddChild("Bounds", {size / 2.0F, 0}).Add<BoxCollider>({.size = {size, 1}});
  bounds.SetEnabled(false);
  return bounds;
}

void AddPieces(GameObject& parent, const std::vector<LevelPiece>& pieces) {
  for (const LevelPiece& piece : pieces) {
    parent.AddChild(piece.name, piece.pose.position, piece.pose.rotation);
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i].build(*parent.children()[i]);
}

void AddTutorial(GameObject& root, std::vector<Vec3> route) {
  constexpr float kPointDistance = 3;  // Enough for a creature that cuts a wide corridor's corner.
  // The walk-in leaves the start behind, and the hand must not point back at it.
  if (!route.empty()) route.erase(route.begin());
  root.Add<StartTutorial>({.points = std::move(route), .pointDistance = kPointDistance});
}

void Build(GameObject& root, const LevelDescription& level) {
  SetLayerRules();
  root.SetName("Level");
  root.Add<Level>({
      .playerStart = root.AddChild("Start", level.start.position, level.start.rotation),
      .playerTarget = root.AddChild("Target", level.finish),
      .levelBounds = AddBounds(root, level.size),
  });
  AddTutorial(root, level.route);
  AddPieces(root.AddChild("Pieces"), level.pieces);
  // Last, because a limb that touches two walls takes the newer one: a door or a belt that runs
  // into a still wall hands its limbs over instead of dragging them in.
  AddWalls(root, level);
}

}  // namespace

Template LevelTemplate(LevelDescription level) {
  auto shared = std::make_shared<const LevelDescription>(std::move(level));
  return [shared](GameObject& root) { Build(root, *shared); };
}

}  // namespace clamber
