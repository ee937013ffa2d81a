// Where a widget that floats over every screen, such as a notice, can lie without hiding what the
// player has to press or read there. It looks at the screen canvases as they are drawn:
//
// - It must keep clear of every button that a press could reach, of every heading (a label drawn
//   with an outline, as titles are), and of all that the canvases in front of its own show, which
//   would hide it in turn. Those it keeps a gap from.
// - It had better keep clear of all else that is drawn: counters, cards, captions. Of places that
//   hide no button and no heading it takes the one that hides least of these.
// - What a shade dims, such as the screen behind a modal panel, counts for nothing, and so do
//   areas larger than a quarter of the screen, which lie under everything; the world's canvases are
//   part of the scene behind.
//
// Places nearer the top middle of the screen come first, and so does the first of the sizes that
// it is offered: a smaller one is only taken where it hides less. It stays where it is as long as
// that hides no button or heading and no other place is clearly better, so that it does not hop
// about as what lies under it pulses.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/rect.h"

namespace clamber {

class GameObject;

struct ClearPlaceRules {
  std::vector<Vec2> sizes;  ///< In canvas units, the one it had rather have first.
  float margin = 0;         ///< From the screen's edges, in canvas units.
  float gap = 0;            ///< From a button or heading, in canvas units.
};

struct ClearPlace {
  Rect rect;             ///< On the screen, in pixels from the bottom left.
  std::size_t size = 0;  ///< Which of the rules' sizes.
  bool hidesNothingItMustNot = false;
  /// Where it is now, it hides a button or a heading: it cannot stay there.
  bool mustMove = true;
};

/// The best place on the screen for `floating`, which is now at `now`, of size `nowSize`. What
/// lies on the canvas of `floating` is not looked at.
ClearPlace FindClearPlace(const GameObject& floating, const ClearPlaceRules& rules, const Rect& now,
                          std::size_t nowSize);

}  // namespace clamber
