// A colour as a designer picks it: sRGB, each channel in [0, 1], alpha not premultiplied.
#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace clamber {

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  /// Moved `amount` of the way to white.
  [[nodiscard]] constexpr Color Lighter(float amount) const {
    return {Lerp(r, 1, amount), Lerp(g, 1, amount), Lerp(b, 1, amount), a};
  }

  /// Moved `amount` of the way to black.
  [[nodiscard]] constexpr Color Darker(float amount) const {
    return {Lerp(r, 0, amount), Lerp(g, 0, amount), Lerp(b, 0, amount), a};
  }

  constexpr Color operator*(Color tint) const {
    return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
  }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{1, 1, 1, 0};

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

}  // namespace clamber
