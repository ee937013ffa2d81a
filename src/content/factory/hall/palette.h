// The colours of the factory's building and scenery.
#pragma once

#include "platform/core/color.h"

namespace clamber::hall {

// Code inside this namespace finds these names before any that a using-directive brings in from
// outside it, so including this header can change which kCream or kSteel a file there gets.
inline constexpr Color kCream = Color::Hex(0xFFF4DE);
inline constexpr Color kSand = Color::Hex(0xFFE2B0);
inline constexpr Color kBrick = Color::Hex(0xFF8F6B);
inline constexpr Color kSteel = Color::Hex(0x8E93BF);
inline constexpr Color kSlate = Color::Hex(0x4B4A7D);
inline constexpr Color kConcrete = Color::Hex(0xDDD9EC);
inline constexpr Color kAsphalt = Color::Hex(0x6E6C98);
inline constexpr Color kGlass = Color::Hex(0xA5E6FF);
inline constexpr Color kWood = Color::Hex(0xE3A864);
inline constexpr Color kGrass = Color::Hex(0x8FDB6A);
inline constexpr Color kLeaf = Color::Hex(0x45BE62);

}  // namespace clamber::hall
