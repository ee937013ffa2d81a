// Every glyph that has been drawn so far, as a distance field in one grey picture. One field serves
// all sizes and outline widths. Like the fonts, it lasts as long as the process.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/ui/draw/font.h"
#include "platform/ui/rect.h"

namespace clamber {

struct Glyph {
  Rect bounds;  ///< In ems from its origin, with the field's margin. Empty if it has no ink.
  Rect uv;      ///< Corner for corner with `bounds`.
};

class GlyphAtlas {
 public:
  static constexpr Vec2Int kSize{1024, 2048};
  /// How far the field reaches from the edge, in ems: there it is 0 outside and 1 inside.
  static constexpr float kSpread = 3.0F / 16;

  static GlyphAtlas& shared();

  const Glyph& Get(Typeface typeface, char32_t code);

  [[nodiscard]] const std::vector<std::uint8_t>& pixels() const { return _pixels; }
  /// Grows whenever the pixels change.
  [[nodiscard]] std::size_t revision() const { return _glyphs.size(); }

 private:
  Glyph Add(const GlyphBitmap& bitmap);

  std::map<std::pair<Typeface, char32_t>, Glyph> _glyphs;
  std::vector<std::uint8_t> _pixels = std::vector<std::uint8_t>(std::size_t{kSize.x} * kSize.y);
  Vec2Int _cursor;  ///< The top left of the free space on the present shelf.
  int _shelfHeight = 0;
};

}  // namespace clamber
