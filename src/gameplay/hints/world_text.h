// Text in the world that the player has to read: a level's hints, and in the factory the stations'
// signs, the price tags and dials, and the tutorial's caption. Each carries a `WorldText` that says
// which of these it is; the scene's one `WorldTextKeeper` places and fades them all each frame,
// after the camera has moved, by one set of rules:
//
// - Between the bars. Nothing passes under the top row, the banner, a card that the scene lays
//   along the bottom (a level's "Drag to climb") or, where the scene has a button there, the top
//   right corner below the top row (a level's Skip). A hint slides along its
//   canvas to stay whole there and fades as it goes, gone by the time its place is its height
//   away. A canvas, which cannot move within its space, and a dial fade over the last half of their
//   height before the edge. A caption moves to the other side of its target instead, or beside it,
//   and only fades where it would be cut on every side.
// - At the sides. A hint, a sign and a caption slide to stay whole. A hint, which is not read in
//   part, has faded out by the time it has moved half its width; a sign or a caption stays whole
//   until it has moved its whole width, its canvas off the screen, and fades as the edge then cuts
//   it.
// - Under what lies over the world. Text gives way at once to a screen widget that the scene names
//   (the build panel, the hand's words, a pop-up, the arrow at the edge of the screen) and to a
//   joystick's ring, knob and the finger on it, which the thumb that holds it hides, and comes back
//   once clear. A caption first tries another side of its target.
// - Among themselves. A caption keeps off the signs and off the creature, and hides the tags, dials
//   and progress bars that it lies over. Of the sides of its target it takes the clearest, first
//   whole between the bars, then clear of the screen's widgets and the ring, of signs, and of the
//   creature; above or below it may also move along past what is in the way, as long as it stays
//   over or under the mark. It keeps the side it has until another is clearer, and where the best
//   it has is still over a widget, the ring or a sign, it gives way.
//
// The texts enlist themselves while they are enabled, as canvases do; what they keep clear of is
// handed to the keeper by the scene that builds it.
//
// The keeper is the one writer of each text's group alpha; what else fades a text, such as a hint
// popping up, does so by a group of its own further up.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/rect.h"

namespace clamber {

class CanvasGroup;
class Joystick;
class Label;

class WorldText final : public Component {
 public:
  enum class Kind {
    Hint,     ///< A level's card, a widget in its world canvas.
    Sign,     ///< A station's name, a widget in its billboard.
    Mark,     ///< A price tag, a dial or a progress bar: it stays where it is put.
    Caption,  ///< The tutorial's words, a label by the marker on its target.
  };

  struct Config {
    Kind kind = Kind::Hint;
    /// On the object. Only the keeper sets its alpha.
    Ref<CanvasGroup> group;
    /// A caption's: what marks its target, in its parent's units, which it keeps off on every
    /// side. Its own place is below.
    Rect around;
  } config;

  /// Where a caption stands by what marks its target.
  enum class Side { Below, Above, Right, Left };

  /// Every text that is enabled, in the order they came.
  static const std::vector<WorldText*>& all();

  [[nodiscard]] Side side() const { return _side; }

 private:
  friend class WorldTextKeeper;

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  Vec2 _home;  ///< Where its layout puts it, in its parent's units.
  bool _started = false;
  float _clear = 1;  ///< Comes back from 0 once nothing lies over it.
  Side _side = Side::Below;
};

class WorldTextKeeper final : public Component {
 public:
  struct Config {
    /// In screen canvas units: the bar along the top, and below it a box in the top right corner
    /// that reaches that far in from the edge and that far down from the top. A scene with nothing
    /// in that corner leaves it zero, and text may stand there.
    float top = 0;
    Vec2 corner;
    /// Cards along the bottom, over which text stays where it lies above them.
    std::vector<Ref<const GameObject>> floors;
    /// Screen widgets that text gives way to where they show: each image or label in them that is
    /// drawn, as a pop-up that comes up within one of them.
    std::vector<Ref<const GameObject>> clearOf;
    /// Their rings, while they are shown: a floating one's while a thumb holds it; and while a
    /// thumb holds one, its knob and the finger on it.
    std::vector<Ref<const Joystick>> joysticks;
    /// The creature's middle, round which a caption keeps off. Null where there is none.
    Ref<const GameObject> creature;
  } config;

  /// After the camera has moved, in its own late update.
  static constexpr int kExecutionOrder = 1000;
  [[nodiscard]] int executionOrder() const override { return kExecutionOrder; }

 private:
  /// Seconds to come back once clear of what lay over it.
  static constexpr float kComeBack = 0.2F;
  /// Of its width: how far a hint has slid along the side of the screen when it has faded out.
  static constexpr float kHintSideways = 0.5F;
  /// Of its width: how much of a sign or a caption the edge cuts before it has faded out.
  static constexpr float kCutWhenGone = 0.25F;
  /// Of its height: the room that a sign or a caption keeps from the side of the screen.
  static constexpr float kEdgePad = 0.35F;
  /// World units round the creature's middle that a caption keeps off: its body, and the slack by
  /// which what stands for it in the scene may trail it.
  static constexpr float kCreatureRadius = 0.9F;

  struct Placed {
    WorldText* text;
    Rect rect;  ///< On the screen, where it is now.
    float alpha;
  };
  struct Spot;
  /// How a sign or a caption keeps whole at a side of the screen.
  struct EdgeSlide {
    float shift;  ///< Pixels along the screen, at most its width with the room it keeps.
    float alpha;  ///< Below 1 once the edge cuts it; not clamped.
  };

  [[nodiscard]] static EdgeSlide SlideAlongEdge(const Rect& rect);

  void OnLateUpdate() override;
  /// Adds it to `_placed`.
  void Keep(WorldText& text);
  /// Clear of `_signs`; adds where it is shown to `_shown`.
  void KeepCaption(WorldText& text);

  /// The band of the screen between the bars, where `rect` lies across it.
  [[nodiscard]] Rect Bounds(const Rect& rect) const;
  /// Finds `_over`.
  void FindOver();
  /// Empty where there is none in view.
  [[nodiscard]] Rect CreatureRect() const;

  // This frame's, kept from frame to frame so that a frame allocates nothing once they have grown.
  std::vector<Rect> _over;  ///< Where the widgets that text gives way to are, and the rings.
  std::vector<Placed> _placed;
  std::vector<WorldText*> _captions;
  std::vector<Rect> _signs;
  std::vector<Rect> _shown;  ///< Where the captions are.
  std::vector<Rect> _inTheWay;
};

}  // namespace clamber
