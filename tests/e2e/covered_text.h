// Text that a player cannot read whole: a visible widget with text that overlaps another visible
// widget. A button's or a panel's own labels are part of it, and are not counted against it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/math.h"
#include "playtest/driver.h"

namespace clamber {

/// The screens that text is held to: three phones and a landscape window.
inline const std::vector<Vec2Int> kScreenSizes{{540, 960}, {720, 1520}, {1080, 2400}, {1280, 720}};

/// "540x960".
std::string SizeName(const testing::TestParamInfo<Vec2Int>& size);

/// Looks at the screen every few frames while it is hooked, and keeps the first sight of each pair
/// of widgets that overlap.
class CoveredTextWatch {
 public:
  static constexpr int kFramesApart = 3;

  /// Hooks onto the driver's frames until destroyed, and looks in those for which `when` holds, if
  /// it is given. `where` tells, whenever a fault is first seen, at what point of the game it was.
  CoveredTextWatch(playtest::Driver& driver, std::function<std::string()> where,
                   std::function<bool()> when = {});
  ~CoveredTextWatch();
  CoveredTextWatch(const CoveredTextWatch&) = delete;
  CoveredTextWatch& operator=(const CoveredTextWatch&) = delete;

  /// Each fault once, with where it was first seen.
  [[nodiscard]] std::vector<std::string> faults() const;

  /// One look now.
  void Look();

  /// From now on, a widget with text that the screen's edge cuts off is a fault too.
  void AlsoLookForTextCutOff() { _cutOff = true; }

  /// Called after every frame while it is hooked, for what a test measures besides.
  void AlsoEachFrame(std::function<void()> measure) { _each = std::move(measure); }

 private:
  playtest::Driver& _driver;
  std::function<std::string()> _where;
  std::function<bool()> _when;
  std::function<void()> _each;
  int _frame = 0;
  bool _cutOff = false;
  std::map<std::string, std::string> _faults;  ///< What overlaps, to where it was first seen.
};

}  // namespace clamber
