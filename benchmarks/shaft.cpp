/*
 * Writes a map whose route goes straight up from the foot for the whole height. Walls are laid
 * beside it in rows, and one in ten can get a piece above it, so the block count changes what the
 * level holds but not the climb.
 */
#include "shaft.h"

#include "playtest/course.h"
#include "playtest/journeys.h"

namespace clamber::playtest {
namespace {

constexpr Vec2 kFoot{60, 6};
constexpr float kHeight = 170;  // More than is climbed in a minute.
constexpr float kNearestBlockX = 56;
constexpr Vec2 kBlockSpacing{1.5F, 4};
constexpr int kBlocksInARow = 30;
constexpr int kBlocksForAPiece = 10;
constexpr float kWarmUpSeconds = 3;

}  // namespace

Shaft::Shaft(int blocks, Pieces pieces) {
  const std::pair<const char*, Vec2> kinds[] = {{"coin", {}},  {"saw", {}},     {"geyser", {}},
                                                {"laser", {}}, {"box", {1, 1}}, {"water", {2, 2}}};
  Course course({kFoot, {kFoot.x, kHeight}});
  for (int i = 0; i < blocks; ++i) {
    const Vec2 position =
        Vec2(kNearestBlockX, 2) + kBlockSpacing * Vec2(-(i % kBlocksInARow), i / kBlocksInARow);
    course.Add("wall", position, Vec2(1));
    if (pieces == Pieces::None || i % kBlocksForAPiece != 0) continue;
    // Blocks 0, 10, 20 and so on take the kinds in turn: for block 70, 70 / 10 is 7 and 7 % 6 is
    // 1, so it gets a saw.
    const auto& [type, size] = kinds[i / kBlocksForAPiece % std::ssize(kinds)];
    course.Add(type, position + Vec2(0, kBlockSpacing.y / 2), size);
  }
  _file = _folder.Write("shaft.tmx", course.ToText());
}

void StartClimbing(Driver& driver) {
  StartPlaying(driver);
  driver.Stick({0, 1});
  driver.StepSeconds(kWarmUpSeconds);
}

}  // namespace clamber::playtest
