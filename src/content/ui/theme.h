// The colours, measures and emblems that all screens share. Lengths are in canvas units.
#pragma once

#include "platform/core/color.h"
#include "platform/ui/sprite.h"

namespace clamber::theme {

inline constexpr Color kInk = Color::Hex(0x2B2350);    ///< Outlines and dark text.
inline constexpr Color kMuted = Color::Hex(0x7D75A3);  ///< Lesser text on paper.
inline constexpr Color kPaper = Color::Hex(0xFFF9EE);  ///< Dialogs and sheets.
inline constexpr Color kWell = Color::Hex(0xE7E1F5);   ///< What is sunk into paper.

inline constexpr Color kBlue = Color::Hex(0x3D9BFF);    ///< Getting about.
inline constexpr Color kGreen = Color::Hex(0x3BCB6E);   ///< Going on, and videos.
inline constexpr Color kYellow = Color::Hex(0xFFC63A);  ///< Spending.
inline constexpr Color kOrange = Color::Hex(0xFF8A3D);
inline constexpr Color kRed = Color::Hex(0xFF4D5E);
inline constexpr Color kPink = Color::Hex(0xFF5FA8);
inline constexpr Color kPurple = Color::Hex(0x8B5CF6);
inline constexpr Color kGrey = Color::Hex(0xA9A3C4);  ///< Locked, or switched off.

/// Between the edge of the screen and what lies along it.
inline constexpr float kMargin = 18;
/// From the top of the screen to the centre line of the corner buttons and counters.
inline constexpr float kTopRow = 50;
/// How far down the top row reaches, with a little room: hints in the world keep below it.
inline constexpr float kTopBarDepth = kTopRow + 40;
/// The level's skip button, in the top right corner below the top row: its size, and how far its
/// centre is from the top.
inline constexpr Vec2 kSkipSize{80, 84};
inline constexpr float kSkipRow = 146;
/// The box in the top right corner that hints in the world keep out of, from the right edge in and
/// from the top down.
inline constexpr Vec2 kTopCornerArea{kMargin + kSkipSize.x + 12, kSkipRow + kSkipSize.y / 2 + 12};

// The sort orders of screen canvases.
inline constexpr int kJoystickOrder = 0;
inline constexpr int kScreenOrder = 10;
inline constexpr int kNoticeOrder = 20;

Sprite CoinSprite();
Sprite MoneySprite();
Sprite DollSprite();

/// A pictogram with a dark outline, which reads on any background.
Sprite OutlinedIcon(Icon icon, Color color = kWhite);

}  // namespace clamber::theme
