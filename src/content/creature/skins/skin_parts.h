// Colours and pieces that several skins share.
#pragma once

#include "content/creature/skins/skin_design.h"

namespace clamber::skin_parts {

inline constexpr Color kInk = Color::Hex(0x2B2350);
inline constexpr Color kCream = Color::Hex(0xFFF1D6);
inline constexpr Color kSnow = Color::Hex(0xFFFAF5);
inline constexpr Color kBlush = Color::Hex(0xFF7F9E);
inline constexpr Color kGold = Color::Hex(0xFFC93C);
inline constexpr Color kScarlet = Color::Hex(0xF0435A);
inline constexpr Color kBrown = Color::Hex(0x8A4F3D);
inline constexpr Color kSteel = Color::Hex(0x8E9BB8);

/// The usual round head.
void Skull(MeshBuilder& mesh, Color color, Vec3 scale = Vec3(1));
void Cheeks(MeshBuilder& mesh, Color color = kBlush);
/// The usual egg of a torso, with a patch on its front.
void Tummy(MeshBuilder& mesh, Color color, Color patch);
/// An ellipsoid of those half-sizes in bands of two colours, the first at the bottom.
void BandedEgg(MeshBuilder& mesh, Vec3 radii, int bands, Color first, Color second);
/// A soft-edged plate: a leaf, a fin or a wing.
void Plate(MeshBuilder& mesh, const std::vector<Vec2>& outline, float rounding, const Part& part);
void Star(MeshBuilder& mesh, float radius, const Part& part);

}  // namespace clamber::skin_parts
