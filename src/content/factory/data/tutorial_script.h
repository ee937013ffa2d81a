// The stages of the factory tutorial, as read from "factory/tutorial.json". docs/factory.md
// describes the file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "factory/tutorial/tutorial_receiver.h"

namespace clamber {

class DataNode;

/// Somewhere in the factory that a stage can name: "generator", "zone-0", "plot-0-2".
struct Place {
  enum class Kind { Zone, Plot, Coins, Generator, Distributor, Terminal, Exit };

  Kind kind = Kind::Zone;
  int zone = 0;
  int plot = 0;
};

struct TutorialScript {
  struct Action {
    meta::TutorialReceiver::ActionType type{};
    std::vector<Place> places;  ///< Exactly one, unless the type takes a list.
    std::string text;
    bool button = false;   ///< Also point at the build panel.
    bool restore = false;  ///< Show a hidden sign again when the stage ends.
    float seconds = 0;
  };

  struct Finish {
    enum class Type { Trigger, Exit, Build, Upgrade };

    Type type = Type::Trigger;
    Place place;
    /// Half the side of the square to stand in. Without it a station's stage waits in the area
    /// where the station serves, and any other place in a square of radius 1.
    std::optional<float> radius;
    float stay = 0;       ///< Seconds in the trigger.
    float nextAfter = 0;  ///< Seconds until the next stage.
  };

  struct Stage {
    /// If set, delivering food starts the stage after this many seconds.
    std::optional<float> afterDelivery;
    std::vector<Action> actions;
    Finish finish;
  };

  /// Raises AssetError.
  static TutorialScript Read(const DataNode& file);

  std::string buttonText;
  std::vector<Stage> stages;
};

}  // namespace clamber
