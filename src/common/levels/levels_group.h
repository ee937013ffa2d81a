// The level templates in the order they are played.
#pragma once

#include "platform/scene/scene.h"

namespace clamber {

class ILevelsGroup {
 public:
  virtual ~ILevelsGroup() = default;

  [[nodiscard]] virtual int totalLevels() const = 0;

  /// The template, whose root carries a Level. Raises ArgumentOutOfRangeError outside the group.
  [[nodiscard]] virtual const Template& GetLevelPrefab(int idLevel) const = 0;
};

}  // namespace clamber
