// A level in which nothing happens but climbing: a long straight shaft, with blocks beside it.
#pragma once

#include <string>

#include "playtest/driver.h"
#include "support/temp_folder.h"

namespace clamber::playtest {

class Shaft {
 public:
  enum class Pieces {
    None,
    Assorted,  ///< A hazard, an item or a box above every tenth block.
  };

  explicit Shaft(int blocks, Pieces pieces = Pieces::None);

  /// Its map, which lasts as long as the shaft.
  [[nodiscard]] const std::string& file() const { return _file; }

 private:
  TempFolder _folder;
  std::string _file;
};

/// Starts the level and holds the joystick up until the climb is steady.
void StartClimbing(Driver& driver);

}  // namespace clamber::playtest
