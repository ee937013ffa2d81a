/*
 * Builds a row of level discs over a progress bar and hands both to LevelsProgress. Cells are not
 * made here: LevelsProgress gets BuildCell as its prefab and the grid object as the place for
 * them. Each cell holds every look of its level at once, and LevelInfoUI receives the parts to
 * switch between.
 */
#include "content/ui/main/level_strip.h"

#include "content/ui/kit.h"
#include "platform/ui/clip_area.h"
#include "platform/ui/grid_layout.h"

namespace clamber {
namespace {

using namespace theme;

constexpr int kCells = 5;
constexpr Vec2 kCellSize{86, 70};

GameObject& AddDisc(GameObject& cell, std::string name, float diameter, Color color) {
  return AddImage(cell, std::move(name), Centered(Vec2(diameter)),
                  {.color = color,
                   .radius = kRound,
                   .bottomTint = kWhite.Darker(0.1F),
                   .border = 4,
                   .borderColor = kInk,
                   .shadow = {.color = kInk, .offset = {0, -3}}})
      .gameObject();
}

Label& AddNumber(GameObject& parent, float size) {
  return AddLabel(parent, "level-number", Centered(Vec2(size * 1.5F)),
                  {.size = size, .color = kInk});
}

// Order matters, as later children cover earlier ones: the number lies over both small discs, and
// the larger current disc hides them and brings its own number.
void BuildCell(GameObject& cell) {
  cell.SetName("level-cell");
  AddDisc(cell, "ahead", 50, kPaper);
  GameObject& passed = AddDisc(cell, "passed", 50, kGreen.Lighter(0.15F));
  Label& number = AddNumber(cell, 23);
  GameObject& current = AddDisc(cell, "current", 68, kYellow.Lighter(0.1F));
  // A new cell thus shows the plain "ahead" disc until LevelInfoUI is told otherwise.
  passed.SetActive(false);
  current.SetActive(false);
  cell.Add<RectTransform>();
  cell.Add<LevelInfoUI>({.levelText = number,
                         .currentText = AddNumber(current, 32),
                         .previousObject = passed,
                         .currentObject = current});
}

}  // namespace

LevelsProgress& AddLevelStrip(GameObject& screen) {
  GameObject& strip =
      AddWidget(screen, "level-strip",
                Anchored(anchor::kTop, {0, -136}, {kCellSize.x * kCells, kCellSize.y}));
  // The bar is measured over whole cells, but shows only between the first disc and the last.
  GameObject& track =
      AddImage(strip, "track", Centered({kCellSize.x * (kCells - 1), 20}), {.color = kInk})
          .gameObject();
  track.Add<ClipArea>();
  // At 430 wide it reaches 43 past the track at both ends, where the clip area cuts it off. One
  // fifth of the fill is therefore exactly one cell.
  Image& fill = AddImage(track, "fill", Centered({kCellSize.x * kCells, 12}),
                         {.color = kGreen.Lighter(0.15F)});
  // Added after the track, so that the discs lie over the bar.
  GameObject& cells = AddWidget(strip, "cells");
  cells.Add<GridLayout>({.columns = kCells, .cellSize = kCellSize});
  // The count must match the grid's columns and the widths above, or the bar no longer lines up
  // with the discs.
  return strip.Add<LevelsProgress>({.levelsImagesPrefab = BuildCell,
                                    .contents = cells,
                                    .progressImage = fill,
                                    .levelsLenght = kCells});
}

}  // namespace clamber
