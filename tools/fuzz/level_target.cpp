/*
 * Feeds Tiled maps to the level reader and, if asked, plays those it accepts. Try parses and
 * describes a map without starting the game, which keeps Depth::Read quick; a map that gets
 * through may go on to Play. The assets are copied once for the target, while each played map gets
 * a data folder of its own.
 */
#include <filesystem>

#include "content/level/level_description.h"
#include "fuzz/small_assets.h"
#include "fuzz/target.h"
#include "platform/assets/data_node.h"
#include "platform/tiled/tiled_map.h"
#include "playtest/journeys.h"
#include "soak/checks.h"

namespace clamber::fuzz {
namespace {

constexpr int kFps = 10;
constexpr float kClimbSeconds = 2;

class LevelTarget final : public Target {
 public:
  [[nodiscard]] std::vector<std::string> Seeds() const override {
    std::vector<std::string> maps;
    for (const char* folder :
         {CLAMBER_SOURCE "/assets/levels", CLAMBER_SOURCE "/examples/levels"}) {
      for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() == ".tmx") maps.push_back(ReadAssetFile(file.path()));
      }
    }
    return maps;
  }

  void Try(std::string_view input, Depth depth) override {
    try {
      // The description is dropped, as only whether it can be made matters. An AssetError is a
      // proper refusal; anything else that is thrown goes on to the fuzzer.
      DescribeLevel(ParseTiledMap(input, "input.tmx"));
    } catch (const AssetError&) {
      return;
    }
    if (depth == Depth::Play) Play(input);
  }

 private:
  void Play(std::string_view map) const {
    const TempFolder data;
    // Declared before the driver, so the folder is removed only after the game has shut down. It
    // holds the map as well as the saves.
    playtest::Driver driver({.dataFolder = data.path(),
                             .assetsFolder = _assets.path(),
                             .fps = kFps,
                             .levelFile = data.Write("input.tmx", std::string(map))});
    ReachMenu(driver);
    driver.Tap("play");
    driver.Stick({0, 1});
    driver.StepSeconds(kClimbSeconds);
    soak::CheckSoundness();
  }

  SmallAssets _assets;
};

}  // namespace

std::unique_ptr<Target> MakeLevelTarget() { return std::make_unique<LevelTarget>(); }

}  // namespace clamber::fuzz
