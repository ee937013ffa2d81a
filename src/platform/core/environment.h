// Where the run lives: its screen and its folders.
#pragma once

#include <string>

#include "platform/core/math.h"

namespace clamber {

class Screen {
 public:
  static constexpr Vec2Int kDefaultSize{540, 960};

  /// In pixels. Screen points count from the bottom left, with y up.
  static Vec2Int size();
  static void Resize(Vec2Int size);

  /// Width over height.
  static float aspect();

  /// Whether the game asks the device not to dim the screen.
  static bool keepAwake();
  static void SetKeepAwake(bool keepAwake);
};

class Folders {
 public:
  /// The player's persistent data.
  static const std::string& data();
  static void SetData(std::string folder);

  /// Levels and data assets.
  static const std::string& assets();
  static void SetAssets(std::string folder);

  static std::string fonts();
};

}  // namespace clamber
