// The component on the root of every level: where it starts, what the camera may see, and which of
// its coins have been collected. Those stay gone on every retry of the same player level; in
// testing mode only until the game quits, so that each launch tries the map whole.
#pragma once

#include <vector>

#include "platform/assets/assets.h"
#include "platform/scene/component.h"

namespace clamber {

class BoxCollider;
class ILevelsManager;
class Item;

/// A level's descriptive tag: it says nothing beyond its name.
class LevelInfoSO final : public DataAsset {};

class ILevel {
 public:
  virtual ~ILevel() = default;
  [[nodiscard]] virtual Ref<LevelInfoSO> levelInfo() const = 0;
};

class Level final : public Component, public ILevel {
 public:
  struct Config {
    Ref<LevelInfoSO> levelInfo;
    Ref<GameObject> playerStart;   ///< The creature walks in from here, along its up direction.
    Ref<GameObject> playerTarget;  ///< What the opening shot shows.
    Ref<BoxCollider> levelBounds;  ///< The camera stays inside.
  } config;

  void Initialize(Ref<ILevelsManager> levelsManager) { _levelsManager = levelsManager; }

  [[nodiscard]] Ref<LevelInfoSO> levelInfo() const override { return config.levelInfo; }
  [[nodiscard]] Ref<ILevelsManager> levelsManager() const { return _levelsManager; }

  /// From the first frame on, and in the same order on every load.
  [[nodiscard]] const std::vector<Ref<Item>>& levelCoins() const { return _levelCoins; }
  /// The doll, from the first frame on; it may move, and a hand carries it once taken.
  [[nodiscard]] Ref<Item> finish() const { return _finish; }

  /// Keeps `coin` hidden on retries. A coin that is not in levelCoins is not remembered.
  void RememberCollected(const Item& coin) const;

 private:
  void OnStart() override;

  Ref<ILevelsManager> _levelsManager;
  std::vector<Ref<Item>> _levelCoins;
  Ref<Item> _finish;
  bool _isOnTrial = false;  ///< In testing mode, whose coins are not kept in the preferences.
};

}  // namespace clamber
