// Lays its object's active children out in rows of equal cells from the top down, each row centred.
// Their own RectTransforms then give only their pivots.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/rect.h"

namespace clamber {

class GridLayout final : public Component {
 public:
  struct Config {
    int columns = 3;
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    float padding = 0;  ///< Above the first row and below the last.
    float alignY = 1;   ///< Where the rows lie in spare height: 1 at the top, 0 at the bottom.
  } config;

  void SetColumns(int columns) { config.columns = columns; }

  /// What the rows need.
  [[nodiscard]] float contentHeight() const;

  /// The cell of `child` when the grid's own rectangle is `area`.
  [[nodiscard]] Rect CellOf(const GameObject& child, const Rect& area) const;
};

}  // namespace clamber
