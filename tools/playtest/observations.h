// What the driver can tell about the running game. Looking changes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace clamber::playtest {

struct WidgetInfo {
  std::string name;
  Vec2 corner;  ///< The top left, in pixels from the top left of the screen.
  Vec2 size;
  std::string text;       ///< Of its labels, joined by spaces.
  bool tappable = false;  ///< A touch on its centre would press it.

  [[nodiscard]] Vec2 center() const { return corner + size / 2.0F; }
};

struct LimbInfo {
  Vec3 position;
  std::string state;
  bool alive = false;
};

struct BodyInfo {
  Vec3 position;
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

/// Every named widget that can be seen.
std::vector<WidgetInfo> VisibleWidgets();

/// The visible widget of that name; a tappable one if there are several.
std::optional<WidgetInfo> FindWidget(std::string_view name);

GameState ReadGameState();

/// Each active object that has a component of that class, e.g. "FoodGenerator".
std::vector<ObjectInfo> FindObjects(std::string_view componentType);

}  // namespace clamber::playtest
