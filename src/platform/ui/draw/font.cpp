/*
 * Wraps a FreeType library and face for each typeface, and gives advances in ems and coverage
 * pictures in pixels. Advances are read unscaled, so they do not depend on the pixel size that
 * Rasterise last set on the shared face.
 */
#include "platform/ui/draw/font.h"

#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "platform/core/environment.h"

namespace clamber {

struct Font::Face {
  // Closing the library also frees its faces. This runs too if the constructor throws, as the
  // member is complete by then.
  ~Face() { FT_Done_FreeType(library); }

  FT_Library library = nullptr;  ///< Owns the face.
  FT_Face face = nullptr;
};

Font& Font::Of(Typeface typeface) {
  // The first call loads both fonts, whichever is asked for.
  static Font text(Folders::fonts() + "/text.ttf");
  static Font icons(Folders::fonts() + "/icons.ttf");
  return typeface == Typeface::Text ? text : icons;
}

Font::Font(const std::string& path) : _face(std::make_unique<Face>()) {
  if (FT_Init_FreeType(&_face->library) != 0 ||
      FT_New_Face(_face->library, path.c_str(), 0, &_face->face) != 0) {
    throw std::runtime_error("Cannot read the font " + path);
  }
}

Font::~Font() = default;

float Font::Advance(char32_t code) const {
  FT_Face face = _face->face;
  FT_Fixed advance = 0;
  FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &advance);
  // An advance of 1024 units in a font of 2048 per em gives 0.5.
  return static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
}

GlyphBitmap Font::Rasterise(char32_t code, int pixelsPerEm) const {
  FT_Face face = _face->face;
  if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 ||
      FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
    return {};
  }
  const FT_Bitmap& source = face->glyph->bitmap;
  GlyphBitmap bitmap{.size = Vec2Int(source.width, source.rows),
                     .topLeft = {face->glyph->bitmap_left, face->glyph->bitmap_top}};
  for (std::ptrdiff_t y = 0; y < bitmap.size.y; ++y) {
    // Rows may be padded, so the step is the pitch but only the width is copied.
    const unsigned char* row = source.buffer + y * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + source.width);
  }
  return bitmap;
}

}  // namespace clamber
