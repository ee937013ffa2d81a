#pragma once

#include "common/player_data.h"
#include "game_test.h"
#include "gameplay/character/body_mover.h"
#include "playtest/course.h"

namespace clamber {

/// The game on a level that the test makes.
class CourseTest : public GameTest {
 protected:
  /// Runs until the joystick steers.
  void Play(const playtest::Course& course, playtest::DriverSettings settings = {}) {
    settings.levelFile = dataFolder.Write("course.tmx", course.ToText());
    playtest::StartPlaying(Launch(std::move(settings)));
  }

  static BodyMover& body() { return *PlayerData::playerMover; }
  static Vec3 position() { return body().GetMeanPosition(false); }
};

}  // namespace clamber
