// What the driver can tell about the running game, beyond its widgets. Looking changes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace clamber::playtest {

struct LimbInfo {
  Vec3 position;
  std::string state;
  bool alive = false;
};

struct BodyInfo {
  Vec3 position;
  Vec2 screen;  ///< Where the middle of the body is drawn, in pixels from the bottom left.
  bool alive = false;
  std::vector<LimbInfo> limbs;
};

struct GameState {
  std::string scene;
  std::int64_t frame = 0;
  int errors = 0;  ///< Logged so far.
  bool canInput = false;
  bool started = false;
  bool completed = false;
  bool failed = false;
  int playerLevel = 0;
  int idLevel = 0;
  int coins = 0;
  int money = 0;
  int dolls = 0;
  std::optional<BodyInfo> body;
};

struct ObjectInfo {
  std::string name;
  Vec3 position;
};

GameState ReadGameState();

/// Each active object that has a component of that class or one derived from it, e.g.
/// "FoodGenerator".
std::vector<ObjectInfo> FindObjects(std::string_view componentType);

/// Active or not.
int CountObjects();

/// Of this process, or of the one with that id.
double ResidentMegabytes(const std::string& process = "self");

}  // namespace clamber::playtest
