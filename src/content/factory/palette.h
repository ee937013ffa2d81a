// The paints of the factory's building, machines and staff.
#pragma once

#include "platform/core/color.h"

namespace clamber::paint {

// Channels run red, green, blue, two hex digits each. Some machine sources take in this whole
// namespace with a using directive, so a new name here that clamber already has would become
// ambiguous there.
inline constexpr Color kInk = Color::Hex(0x2B2350);
inline constexpr Color kSlate = Color::Hex(0x565283);
inline constexpr Color kSteel = Color::Hex(0xB4BBD6);
inline constexpr Color kCream = Color::Hex(0xFFF7E8);
inline constexpr Color kSkin = Color::Hex(0xFFD0A6);
inline constexpr Color kWood = Color::Hex(0xE9A85C);
inline constexpr Color kBrown = Color::Hex(0xA9673B);

// Red, yellow and green light the lamps on each machine's control desk, and the soft toy machines
// take their bench colours from this group, lightened by 0.6 for the bench's top, so a change here
// shows in many places.
inline constexpr Color kRed = Color::Hex(0xFF4D5E);
inline constexpr Color kOrange = Color::Hex(0xFF8A3D);
inline constexpr Color kYellow = Color::Hex(0xFFCB3A);
inline constexpr Color kLime = Color::Hex(0xA2DE3F);
inline constexpr Color kGreen = Color::Hex(0x3BCB6E);
inline constexpr Color kMint = Color::Hex(0x86E8C8);
inline constexpr Color kTeal = Color::Hex(0x1DBDB0);
// Water as well: the duck pond darkens it by 0.08 for the surface and lightens it by 0.4 for the
// drops.
inline constexpr Color kSky = Color::Hex(0x7AD7FF);
inline constexpr Color kBlue = Color::Hex(0x3D9BFF);
inline constexpr Color kIndigo = Color::Hex(0x5663EE);
inline constexpr Color kPurple = Color::Hex(0x8B5CF6);
inline constexpr Color kMagenta = Color::Hex(0xD957DB);
inline constexpr Color kPink = Color::Hex(0xFF74B4);

inline constexpr Color kSand = Color::Hex(0xFFE2B0);
inline constexpr Color kBrick = Color::Hex(0xFF8F6B);
inline constexpr Color kTarpaulin = Color::Hex(0x8E93BF);
inline constexpr Color kConcrete = Color::Hex(0xDDD9EC);
inline constexpr Color kAsphalt = Color::Hex(0x6E6C98);
inline constexpr Color kGlass = Color::Hex(0xA5E6FF);
inline constexpr Color kGrass = Color::Hex(0x8FDB6A);
inline constexpr Color kLeaf = Color::Hex(0x45BE62);

}  // namespace clamber::paint
