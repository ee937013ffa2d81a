// One of the game's two typefaces, read with FreeType when it is first used. Lengths are in ems.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace clamber {

enum class Typeface { Text, Icons };

/// How much of each pixel a glyph covers, rows from the top down.
struct GlyphBitmap {
  Vec2Int size;
  Vec2Int topLeft;  ///< In pixels from the glyph's origin, with y up.
  std::vector<std::uint8_t> coverage;
};

class Font {
 public:
  /// Raises std::runtime_error if its file cannot be read.
  static Font& Of(Typeface typeface);

  explicit Font(const std::string& path);
  ~Font();

  /// How far the pen moves on after `code`.
  [[nodiscard]] float Advance(char32_t code) const;

  [[nodiscard]] GlyphBitmap Rasterise(char32_t code, int pixelsPerEm) const;

 private:
  struct Face;
  std::unique_ptr<Face> _face;
};

}  // namespace clamber
