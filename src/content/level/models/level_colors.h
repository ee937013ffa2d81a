// The colours of the things in a level, whatever the colour of its walls. Red and orange are kept
// for what hurts.
#pragma once

#include "platform/core/color.h"

namespace clamber {

inline constexpr Color kDanger = Color::Hex(0xFF3B4E);
inline constexpr Color kLava = Color::Hex(0xFF6A26);
inline constexpr Color kLavaHot = Color::Hex(0xFFC93C);
inline constexpr Color kGas = Color::Hex(0xA5D916);
inline constexpr Color kVoid = Color::Hex(0x150F2E);

inline constexpr Color kSteel = Color::Hex(0xE3E7F4);
inline constexpr Color kIron = Color::Hex(0x8A90B4);
inline constexpr Color kDarkIron = Color::Hex(0x45446E);
inline constexpr Color kSlot = Color::Hex(0x2B2350);

}  // namespace clamber
