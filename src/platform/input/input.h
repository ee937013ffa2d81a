// The player's one pointer, keys and typing, as they stand for the present frame.
//
// Whoever owns the run feeds events in at any time, and the next frame sees them. A frame takes at
// most one press or release, so a tap shorter than a frame is seen as a press and then a release.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace clamber {

enum class Key { Backspace, Delete, Enter, Escape, Tab, Left, Right, Up, Down, Home, End, F1 };

class Input {
 public:
  /// A screen point: pixels from the bottom left.
  static Vec2 pointerPosition();
  /// It went down in this frame.
  static bool pointerPressed();
  /// From the frame of the press up to, but not including, the frame of the release.
  static bool pointerHeld();
  /// It came up in this frame.
  static bool pointerReleased();

  /// Notches that the wheel turned in this frame; positive is away from the player.
  static float wheel();

  /// The key went down, or repeated, in this frame.
  static bool KeyPressed(Key key);
  /// What was typed in this frame, in UTF-8.
  static const std::string& typedText();
};

/// The other side of Input, for the window and the playtest driver.
class InputFeed {
 public:
  /// A press while pressed is only a move; a release while released is nothing.
  static void PointerDown(Vec2 screenPoint);
  static void PointerMove(Vec2 screenPoint);
  static void PointerUp();

  static void Wheel(float notches);
  static void KeyDown(Key key);
  static void Text(std::string_view utf8);

 private:
  friend class Application;
  static void BeginFrame();
};

}  // namespace clamber
