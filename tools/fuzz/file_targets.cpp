// The targets that start the game with one of its JSON files replaced.

#include <optional>

#include "fuzz/small_assets.h"
#include "fuzz/target.h"
#include "platform/assets/data_node.h"
#include "playtest/grand_tour.h"
#include "playtest/journeys.h"
#include "soak/checks.h"
#include "support/json_files.h"

namespace clamber::fuzz {
namespace {

using playtest::Driver;

constexpr int kFps = 10;

struct Replacement {
  std::string name;
  std::string text;
};

/// Empty unless the input names one of the files.
std::optional<Replacement> ParseInput(std::string_view input, const JsonFiles& files) {
  // For "levels.json\n{}" the name is "levels.json" and the text "{}". Without a line break the
  // whole input counts as the name and is turned down below.
  const std::size_t lineEnd = input.find('\n');
  const std::string name(input.substr(0, lineEnd));
  if (lineEnd == std::string_view::npos || !files.contains(name)) return std::nullopt;
  return Replacement{name, std::string(input.substr(lineEnd + 1))};
}

// The reverse of ParseInput, so that each seed names a file that its target knows.
std::vector<std::string> AsInputs(const JsonFiles& files) {
  std::vector<std::string> inputs;
  for (const auto& [name, text] : files) inputs.push_back(name + '\n' + text);
  return inputs;
}

/// Both play with a well-played data folder, so that the factory has something in it.
class FileTarget : public Target {
 protected:
  FileTarget() {
    const TempFolder data;
    Driver driver({.dataFolder = data.path()});
    FillEverySave(driver);
    // The driver is still alive here, but reading a file from a TempFolder first waits for the
    // saves under way.
    saves = ReadJsonFiles(data);
  }

  // Starting the game is what reads the files, so Depth::Read needs no more than the driver's
  // construction. The soundness check comes while the game is still up.
  void Start(const TempFolder& data, Depth depth) const {
    Driver driver({.dataFolder = data.path(), .assetsFolder = assets.path(), .fps = kFps});
    if (depth == Depth::Play) VisitEverything(driver);
    soak::CheckSoundness();
  }

  SmallAssets assets;
  JsonFiles saves;
};

class AssetTarget final : public FileTarget {
 public:
  [[nodiscard]] std::vector<std::string> Seeds() const override { return AsInputs(_sound); }

  void Try(std::string_view input, Depth depth) override {
    const auto file = ParseInput(input, _sound);
    if (!file) return;
    const TempFolder data;
    // A run that only reads starts with an empty data folder, which spares it the writing of the
    // saves.
    if (depth == Depth::Play) WriteJsonFiles(data, saves);
    assets.Write(file->name, file->text);
    try {
      Start(data, depth);
    } catch (const AssetError&) {
      // Refusing it is as good as playing it.
    }
    // The assets folder is shared by all the tries, so the sound text goes back before the next
    // input.
    assets.Write(file->name, _sound.at(file->name));
  }

 private:
  // The base class is built first, so this reads the finished small copy, with its one-level
  // levels.json.
  JsonFiles _sound = ReadJsonFiles(assets);
};

class SaveTarget final : public FileTarget {
 public:
  [[nodiscard]] std::vector<std::string> Seeds() const override { return AsInputs(saves); }

  // Unlike an asset, a save may not be refused: an AssetError is not caught here and counts as a
  // find. The data folder is new for each try, so nothing has to be put back.
  void Try(std::string_view input, Depth depth) override {
    const auto file = ParseInput(input, saves);
    if (!file) return;
    const TempFolder data;
    if (depth == Depth::Play) WriteJsonFiles(data, saves);
    // Comes after the sound saves so that it replaces the one of the same name.
    data.Write(file->name, file->text);
    Start(data, depth);
  }
};

}  // namespace

std::unique_ptr<Target> MakeAssetTarget() { return std::make_unique<AssetTarget>(); }
std::unique_ptr<Target> MakeSaveTarget() { return std::make_unique<SaveTarget>(); }

}  // namespace clamber::fuzz
