/*
 * AddLogo draws the logo from a title and plain rounded images, without any artwork. Later images
 * cover earlier ones, so the order counts: title, dark outline, coloured figure, face. Coordinates
 * are relative to the parent's centre.
 */
#include "content/startup/logo.h"

#include <cmath>

#include "content/ui/kit.h"

namespace clamber {
namespace {

constexpr float kOutline = 5;
constexpr float kRopeWidth = 15;
constexpr int kRopeSegments = 10;
constexpr Color kFur = theme::kOrange;
constexpr Color kShoe = Color::Hex(0x9A5B45);

void AddDisc(GameObject& parent, Vec2 center, float diameter, Color color) {
  AddImage(parent, "disc", Centered(Vec2(diameter), center), {.color = color, .radius = kRound});
}

/// A rope that sags from `from` to `to`, pulled towards `via`.
void AddRope(GameObject& parent, Vec2 from, Vec2 via, Vec2 to, float width, Color color) {
  // Each piece joins two neighbouring points of a quadratic Bezier curve. For the first limb at t
  // = 0.5 the inner Lerps give (-65, -50) and (-124, 11), and the outer one (-94.5, -19.5).
  Vec2 start = from;
  for (int i = 1; i <= kRopeSegments; ++i) {
    const float t = static_cast<float>(i) / kRopeSegments;
    const Vec2 end = Lerp(Lerp(from, via, t), Lerp(via, to, t), t);
    const Vec2 along = end - start;
    // The extra `width` adds half a width beyond both points, so the round ends of neighbouring
    // pieces overlap and the bends show no gaps.
    AddImage(parent, "rope", Centered({Length(along) + width, width}, (start + end) / 2.0F),
             {.color = color, .radius = kRound})
        .gameObject()
        .SetLocalRotation(Euler(0, 0, std::atan2(along.y, along.x) * kRadToDeg));
    start = end;
  }
}

/// Drawn twice: grown and dark for the outline, then in its own colours.
void AddFigure(GameObject& parent, bool outline) {
  // It is added to diameters, so 10 makes a rim of 5 on each side: a rope of 15 gets a dark one of
  // 25 beneath it.
  const float grow = outline ? 2 * kOutline : 0;
  const auto tint = [outline](Color color) { return outline ? theme::kInk : color; };
  const auto limb = [&](Vec2 from, Vec2 via, Vec2 to, Color tip) {
    AddRope(parent, from, via, to, kRopeWidth + grow, tint(kFur));
    AddDisc(parent, to, 38 + grow, tint(tip));
  };
  // The limbs come before the two body discs, which cover the places where they start.
  limb({-20, -50}, {-110, -50}, {-138, 72}, theme::kPaper);
  limb({20, -50}, {120, -40}, {142, 84}, theme::kPaper);
  limb({-12, -110}, {-40, -185}, {-104, -160}, kShoe);
  limb({14, -110}, {24, -180}, {80, -186}, kShoe);
  AddDisc(parent, {0, -98}, 78 + grow, tint(kFur.Darker(0.06F)));
  AddDisc(parent, {0, -22}, 112 + grow, tint(kFur));
}

void AddFace(GameObject& parent) {
  for (const float side : {-1.0F, 1.0F}) {
    AddDisc(parent, {side * 21, -10}, 38, kWhite);
    AddDisc(parent, {side * 19, -5}, 19, theme::kInk);
    AddDisc(parent, {side * 19 + 3, -1}, 6, kWhite);
  }
  // The lower half of a disc.
  AddImage(parent, "mouth", Centered({38, 38}, {0, -39}),
           {.color = theme::kInk,
            .radius = kRound,
            .fillMethod = FillMethod::Vertical,
            .fillAmount = 0.5F});
}

}  // namespace

void AddLogo(GameObject& parent) {
  AddTitle(parent, "logo", Centered({460, 130}, {0, 130}), "Clamber", 104, theme::kYellow)
      .gameObject()
      .SetLocalRotation(Euler(0, 0, 2.5F));
  AddFigure(parent, true);
  AddFigure(parent, false);
  AddFace(parent);
}

}  // namespace clamber
