// The saved level record: which level is played next. Levels come in order until the last one is
// won, and at random from then on, while the player level goes on counting.
#pragma once

#include <string_view>

#include "engine/injection/dependency.h"
#include "engine/saving/saved_asset.h"

namespace clamber {

class ILevelsData {
 public:
  virtual ~ILevelsData() = default;

  /// The number that the player sees, from 1.
  [[nodiscard]] virtual int playerLevel() const = 0;
  /// The index of the level template to play, from 0.
  [[nodiscard]] virtual int idLevel() const = 0;

  /// In testing mode a level placed in the scene is played, or else the test index.
  [[nodiscard]] virtual bool isTestingMode() const = 0;
  [[nodiscard]] virtual int indexTestLevel() const = 0;

  virtual void LevelFailed() = 0;
  virtual void LevelCompleted() = 0;
  /// Goes back by one level, once.
  virtual void LoadPreviousLevel() = 0;
};

struct LevelsRecord {
  static constexpr std::string_view kTypeName = "Main.Level.LevelsData+Data";
  static constexpr std::string_view kKeyPrefix = "LevelsData.";

  int idLevel = 0;
  int lastIdLevel = -1;  ///< Negative when there is none to go back to.
  int playerLevel = 1;
  bool randomLevels = false;

  void Serialize(Archive& archive) {
    archive.Field("idLevel", idLevel);
    archive.Field("lastIdLevel", lastIdLevel);
    archive.Field("playerLevel", playerLevel, 1);
    archive.Field("randomLevels", randomLevels);
  }
};

class LevelsData final : public SavedAsset<LevelsRecord>, public ILevelsData, public IDependency {
 public:
  struct Config {
    int idData = 0;
    bool isTestingMode = false;
    int indexTestLevel = 0;
    int startRandomLevel = 0;  ///< The lowest index that comes up again at random.
  } config;

  [[nodiscard]] int playerLevel() const override { return _data.playerLevel; }
  [[nodiscard]] int idLevel() const override { return GetIDLevel(); }
  [[nodiscard]] bool isTestingMode() const override { return config.isTestingMode; }
  [[nodiscard]] int indexTestLevel() const override { return config.indexTestLevel; }

  [[nodiscard]] int GetIDLevel() const;

  void LevelFailed() override {}
  void LevelCompleted() override;
  void LoadPreviousLevel() override;

  void Inject() override;

 private:
  void OnLoad() override { LoadData(config.idData); }

  [[nodiscard]] int SavedLevel() const;
  [[nodiscard]] int RandomLevel(int last, int total) const;

  mutable bool _isRangeReported = false;
};

}  // namespace clamber
