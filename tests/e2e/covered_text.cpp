/*
 * Finds text that another widget covers or the screen's edge cuts off while a test plays. The
 * watch hooks itself onto the driver's frames and, on every third one for which its condition
 * holds, compares the visible widgets in pairs. Faults are stored under the widgets' names alone,
 * so one that lasts or moves is kept once, as first seen. The watch holds the driver by reference
 * and unhooks itself when destroyed, so the driver must outlive it.
 */
#include "e2e/covered_text.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/environment.h"
#include "platform/ui/widget_query.h"

namespace clamber {
namespace {

/// Anti-aliased edges may touch.
constexpr float kTouching = 1;

// The common part must exceed a pixel both ways: 5 by 1 is only touching, 5 by 2 is an overlap.
bool Overlap(const Rect& a, const Rect& b) {
  const Rect common = a.Intersection(b);
  return common.size().x > kTouching && common.size().y > kTouching;
}

/// In the driver's terms: pixels from the top left.
std::string Describe(const WidgetInfo& widget) {
  const Vec2 screen(Screen::size());
  const Rect& rect = widget.rect;
  std::string text = widget.text;
  std::replace(text.begin(), text.end(), '\n', ' ');
  // Rects are measured from the bottom, so on a screen 960 high a widget whose top is at 900 is
  // reported at 60.
  return fmt::format("'{}'{} at [{:.0f}, {:.0f}, {:.0f}, {:.0f}]", widget.name,
                     text.empty() ? "" : fmt::format(" (\"{}\")", text), rect.min.x,
                     screen.y - rect.max.y, rect.size().x, rect.size().y);
}

}  // namespace

std::string SizeName(const testing::TestParamInfo<Vec2Int>& size) {
  return fmt::format("{}x{}", size.param.x, size.param.y);
}

CoveredTextWatch::CoveredTextWatch(playtest::Driver& driver, std::function<std::string()> where,
                                   std::function<bool()> when)
    : _driver(driver), _where(std::move(where)), _when(std::move(when)) {
  _driver.SetFrameHooks({.after = [this] {
    if (_each) _each();
    // Frames are counted before the condition is asked, so those that it rules out still move the
    // count on.
    if (++_frame % kFramesApart == 0 && (!_when || _when())) Look();
  }});
}

CoveredTextWatch::~CoveredTextWatch() { _driver.SetFrameHooks({}); }

void CoveredTextWatch::Look() {
  const std::vector<WidgetInfo> widgets = VisibleWidgets();
  for (const WidgetInfo& widget : widgets) {
    if (!_cutOff || widget.text.empty() || !widget.drawn || !widget.clipped) continue;
    const std::string fault = fmt::format("{} cut off", widget.name);
    if (_faults.contains(fault)) continue;
    _faults[fault] = fmt::format("{} cut off by the screen's edge, at {}x{} {}", Describe(widget),
                                 Screen::size().x, Screen::size().y, _where());
  }
  // Back to front: a later one is drawn over an earlier one.
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    for (std::size_t j = i + 1; j < widgets.size(); ++j) {
      const WidgetInfo& under = widgets[i];
      const WidgetInfo& over = widgets[j];
      // Text on either side is enough: text drawn over a bare widget counts as well as text
      // beneath one.
      if (under.text.empty() && over.text.empty()) continue;
      if (!under.drawn || !over.drawn || !Overlap(under.rect, over.rect)) continue;
      const std::string fault = fmt::format("{} under {}", under.name, over.name);
      if (_faults.contains(fault)) continue;
      _faults[fault] = fmt::format("{} under {}, at {}x{} {}", Describe(under), Describe(over),
                                   Screen::size().x, Screen::size().y, _where());
    }
  }
}

std::vector<std::string> CoveredTextWatch::faults() const {
  std::vector<std::string> faults;
  // The order is that of the keys in the map, not that in which the faults were seen.
  for (const auto& [pair, seen] : _faults) faults.push_back(seen);
  return faults;
}

}  // namespace clamber
