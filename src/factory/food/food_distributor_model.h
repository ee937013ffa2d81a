// The look of the food distributor at one capacity: a place for each item, a cap that opens for the
// player, and a cover that flaps for an employee.
#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/animator_id.h"
#include "platform/scene/game_object.h"

namespace clamber {
class Animator;
}

namespace clamber::meta {

class FoodDistributorModel final : public Component {
 public:
  /// The places are the first `capacity` children whose names contain this.
  static constexpr std::string_view kPivotsName = "Food Pivot";
  static constexpr AnimatorId kOpenCoverParam = "open_cover";  ///< A trigger.
  static constexpr AnimatorId kOpenCapParam = "open_cap";      ///< A bool.

  struct Config {
    Ref<Animator> animator;
    int capacity = 3;
  } config;

  [[nodiscard]] const std::vector<Ref<GameObject>>& foodPivotPoints() const {
    return _foodPivotPoints;
  }

  void OpenDispensingCover();
  void OpenCap();
  void CloseCap();

 private:
  void OnCreate() override;

  std::vector<Ref<GameObject>> _foodPivotPoints;
};

}  // namespace clamber::meta
