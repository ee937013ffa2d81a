/*
 * Finds each cell from the child's place among its active siblings, so a child that is switched
 * off leaves no gap. The height that contentHeight works out also tells CellOf how much spare
 * height there is to share.
 */
#include "platform/ui/grid_layout.h"

#include <algorithm>
#include <span>

#include "platform/scene/game_object.h"

namespace clamber {
namespace {

int CountActive(std::span<GameObject* const> objects) {
  return static_cast<int>(std::count_if(objects.begin(), objects.end(),
                                        [](const GameObject* one) { return one->activeSelf(); }));
}

float Span(int cells, float cellSize, float spacing) {
  return static_cast<float>(cells) * (cellSize + spacing) - (cells > 0 ? spacing : 0);
}

}  // namespace

float GridLayout::contentHeight() const {
  const int columns = std::max(config.columns, 1);
  // Rounds up: 7 active children in 3 columns make (7 + 2) / 3 = 3 rows.
  const int rows = (CountActive(gameObject().children()) + columns - 1) / columns;
  return Span(rows, config.cellSize.y, config.spacing.y) + 2 * config.padding;
}

Rect GridLayout::CellOf(const GameObject& child, const Rect& area) const {
  const auto& children = gameObject().children();
  const int index =
      CountActive({children.begin(), std::find(children.begin(), children.end(), &child)});
  const int columns = std::max(config.columns, 1);
  const int row = index / columns;
  // A short last row is centred by its own count: of 7 children in 3 columns, row 2 holds min(3, 7
  // - 6) = 1.
  const int inRow = std::min(columns, CountActive(children) - row * columns);

  // Negative when the rows do not fit; with alignY at 1 they then run out at the bottom.
  const float spare = area.size().y - contentHeight();
  const Vec2 firstTopLeft{area.center().x - Span(inRow, config.cellSize.x, config.spacing.x) / 2,
                          area.max.y - config.padding - spare * (1 - config.alignY)};
  const Vec2 topLeft =
      firstTopLeft + Vec2(index % columns, -row) * (config.cellSize + config.spacing);
  return {topLeft - Vec2(0, config.cellSize.y), topLeft + Vec2(config.cellSize.x, 0)};
}

}  // namespace clamber
