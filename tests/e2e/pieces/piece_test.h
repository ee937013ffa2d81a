#pragma once

#include <algorithm>

#include "../course_test.h"
#include "gameplay/character/ball_mover.h"
#include "platform/scene/scene.h"

namespace clamber {

/// The real creature among level pieces, by default in a shaft between x = 8 and x = 12, where it
/// hangs at about y = 10 when the steering starts.
class PieceTest : public CourseTest {
 protected:
  /// Answers the piece, for a reference to it.
  TiledReference Add(std::string type, Vec2 position, Vec2 size = {},
                     std::vector<TiledProperty> properties = {}) {
    TiledObject& object = course.Add(std::move(type), position, size);
    object.properties = std::move(properties);
    return {object.id};
  }

  static GameObject& Find(std::string_view type, TiledReference piece) {
    return *Scenes::top().FindChild(std::string(type) + " " + std::to_string(piece.id));
  }

  /// Holds the stick until `condition` holds, and answers whether it came to that.
  bool Steer(Vec2 stick, const std::function<bool()>& condition, float seconds = 10) {
    game->Stick(stick);
    const bool reached = game->StepUntil(condition, seconds);
    game->StickOff();
    return reached;
  }

  bool ClimbTo(float y, float seconds = 10) {
    return Steer(
        {0, 1}, [y] { return position().y > y; }, seconds);
  }

  /// A limb that is planted on `piece`, or null.
  static BallMover* LimbOn(const GameObject& piece) { return piece.FindInChildren<BallMover>(); }

  playtest::Course course{{{10, 6}, {10, 36}}};
};

}  // namespace clamber
