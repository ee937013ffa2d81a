// Puts the level that the level record names into the scene. There is one level a scene: the next
// one, like a retry, comes with a reload.
#pragma once

#include "engine/injection/dependency.h"
#include "gameplay/levels/level.h"

namespace clamber {

class ILevelsManager {
 public:
  virtual ~ILevelsManager() = default;

  [[nodiscard]] virtual bool isLevelLoaded() const = 0;
  [[nodiscard]] virtual int totalLevels() const = 0;
  [[nodiscard]] virtual Ref<Level> level() const = 0;
  [[nodiscard]] virtual Ref<LevelInfoSO> levelInfo() const = 0;
};

class LevelsManager final : public Component, public ILevelsManager, public IDependency {
 public:
  struct Config {
    Ref<GameObject> levelsContents;  ///< The level's parent; none makes it a root.
  } config;

  [[nodiscard]] bool isLevelLoaded() const override { return static_cast<bool>(_level); }
  [[nodiscard]] int totalLevels() const override;
  [[nodiscard]] Ref<Level> level() const override { return _level; }
  [[nodiscard]] Ref<LevelInfoSO> levelInfo() const override;

  void Inject() override;

 private:
  void OnEnable() override;
  void OnDestroy() override { _level = nullptr; }

  [[nodiscard]] Level& ObtainLevel() const;

  Ref<Level> _level;
};

}  // namespace clamber
