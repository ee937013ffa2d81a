// The game's level templates, in groups. The first group is the one that is played.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "common/levels/levels_group.h"
#include "engine/injection/dependency.h"
#include "platform/assets/assets.h"

namespace clamber {

class LevelsContainer final : public DataAsset, public IDependency {
 public:
  struct Config {
    std::vector<std::vector<Template>> levelsGroup;
  } config;

  /// Registers the first group as the single ILevelsGroup.
  void Inject() override;

 private:
  class LevelsGroup final : public Object, public ILevelsGroup {
   public:
    explicit LevelsGroup(std::vector<Template> levels) : _levels(std::move(levels)) {}

    [[nodiscard]] int totalLevels() const override { return static_cast<int>(_levels.size()); }
    [[nodiscard]] const Template& GetLevelPrefab(int idLevel) const override;

   private:
    std::vector<Template> _levels;
  };

  std::optional<LevelsGroup> _played;
};

}  // namespace clamber
