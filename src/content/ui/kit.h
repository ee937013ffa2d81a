// The parts that screens are composed of, in the game's look. Each function adds a child to
// `parent` and returns what its caller has to wire. Buttons are in buttons.h.
#pragma once

#include <string>

#include "content/ui/theme.h"
#include "gameplay/hints/world_text.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace clamber {

class Joystick;
class Slider;
enum class JoystickKind;

/// A new root object with a screen canvas.
GameObject& CreateCanvas(std::string name, int sortOrder = theme::kScreenOrder);

/// A world canvas of `size` units, 100 of them to a world unit.
GameObject& AddWorldCanvas(GameObject& parent, std::string name, Vec3 localPosition, Vec2 size);

/// Has the scene's text keeper keep a world canvas, or a widget in one, readable, by a group of its
/// own.
WorldText& KeepReadable(GameObject& widget, WorldText::Kind kind);

/// Keeps the scene's world text clear of the top row and the banner, and of what it is told to add
/// to them: a corner that has a button in it, the cards along the bottom, the widgets and the
/// joysticks over the world.
WorldTextKeeper& AddTextKeeper(WorldTextKeeper::Config clearOf);

Image& AddImage(GameObject& parent, std::string name, const Layout& layout, Image::Config image);
Image& AddSprite(GameObject& parent, const Layout& layout, Sprite sprite);

Label& AddLabel(GameObject& parent, std::string name, const Layout& layout, Label::Config label);

/// Chunky outlined type, which reads over the game.
Label& AddTitle(GameObject& parent, std::string name, const Layout& layout, std::string text,
                float size, Color color = kWhite);

/// Wrapped text for paper.
Label& AddParagraph(GameObject& parent, std::string name, const Layout& layout, std::string text,
                    float size = 24);

/// A raised rounded sheet that stops the pointer.
GameObject& AddCard(GameObject& parent, std::string name, const Layout& layout,
                    Color color = theme::kPaper);

/// Darkens the whole screen, the ad banner too, and stops the pointer. What a modal panel lies on:
/// put it after everything in its canvas that it is to cover.
GameObject& AddDimmer(GameObject& parent, std::string name = "dimmer");

/// A card of `size` in the middle of `parent` that pops up whenever it is activated. Its title is
/// on a ribbon across the top edge, which covers the top 40 units.
GameObject& AddDialog(GameObject& parent, std::string title, Vec2 size,
                      Color ribbon = theme::kPurple);

/// A dialog's picture on a disc, at `position` from the middle of its top edge.
void AddEmblem(GameObject& dialog, Vec2 position, Sprite picture);

inline constexpr Vec2 kCounterSize{142, 50};

/// The place of a counter in the top row; slot 0 is the rightmost.
Layout CounterSlot(int slot);

/// A dark capsule with an emblem and a number. The label is called `name`; the emblem is its
/// sibling "icon".
Label& AddCounter(GameObject& parent, std::string name, const Layout& layout, Sprite emblem);

/// A capsule that fills from the left. A caption can be added to its object.
Slider& AddProgressBar(GameObject& parent, const Layout& layout, Color color = theme::kGreen);

/// How high over the bottom of the screen a joystick's ring rests, and its size.
inline constexpr float kStickHeight = 160;
inline constexpr float kStickRing = 156;
/// The knob's size, and how far its middle moves at full deflection.
inline constexpr float kStickKnob = 72;
inline constexpr float kStickThrow = 48;
/// From the ring's middle to the far edge of the knob at full deflection, a little past the ring.
inline constexpr float kStickReach = kStickThrow + kStickKnob / 2;

/// Takes touches anywhere in `parent`.
Joystick& AddJoystick(GameObject& parent, JoystickKind kind, float height = kStickHeight);

}  // namespace clamber
