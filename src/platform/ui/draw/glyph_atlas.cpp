/*
 * Rasterises a glyph when it is first asked for, turns it into a distance field and packs it into
 * a shared picture, on shelves filled from left to right and from the top down. Get remembers each
 * result, even an empty one, so no glyph is rasterised twice.
 */
#include "platform/ui/draw/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/ui/draw/distance_field.h"

namespace clamber {
namespace {

constexpr int kTexelsPerEm = 64;
/// The field is measured on a picture twice as fine as the atlas, four samples to a texel.
constexpr int kSamplesPerEm = 2 * kTexelsPerEm;
// In samples: 3/16 of 128 is 24.
constexpr int kMargin = static_cast<int>(GlyphAtlas::kSpread * kSamplesPerEm);

std::vector<float> WithMargin(const GlyphBitmap& bitmap, Vec2Int size) {
  std::vector<float> coverage(static_cast<std::size_t>(size.x) * size.y);
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      coverage[(y + kMargin) * size.x + x + kMargin] =
          static_cast<float>(bitmap.coverage[y * bitmap.size.x + x]) / UINT8_MAX;
    }
  }
  return coverage;
}

std::uint8_t Encode(float distance) {
  // The edge lies at the middle of the range: 24 samples outside gives 0, the edge 128, and 24
  // inside 255.
  return static_cast<std::uint8_t>(
      std::lround(InverseLerp(kMargin, -kMargin, distance) * UINT8_MAX));
}

}  // namespace

GlyphAtlas& GlyphAtlas::shared() {
  static GlyphAtlas atlas;
  return atlas;
}

const Glyph& GlyphAtlas::Get(Typeface typeface, char32_t code) {
  const auto [entry, isNew] = _glyphs.try_emplace({typeface, code});
  if (isNew) entry->second = Add(Font::Of(typeface).Rasterise(code, kSamplesPerEm));
  return entry->second;
}

Glyph GlyphAtlas::Add(const GlyphBitmap& bitmap) {
  if (bitmap.coverage.empty()) return {};
  // A margin of 24 samples on both sides makes 48, which is 24 texels, hence kMargin once. A
  // bitmap 61 samples wide takes 31 + 24 = 55 texels.
  const Vec2Int texels = (bitmap.size + 1) / 2 + kMargin;
  // Starts the next shelf below the tallest glyph of this one.
  if (_cursor.x + texels.x > kSize.x) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
  if (_cursor.y + texels.y > kSize.y) {
    Log::Warning("The glyph atlas is full");
    return {};
  }

  const Vec2Int samples = texels * 2;
  const std::vector<float> distances = SignedDistances(WithMargin(bitmap, samples), samples);
  for (int y = 0; y < texels.y; ++y) {
    for (int x = 0; x < texels.x; ++x) {
      const int upper = 2 * (y * samples.x + x);
      const int lower = upper + samples.x;
      const float sum =
          distances[upper] + distances[upper + 1] + distances[lower] + distances[lower + 1];
      _pixels[(_cursor.y + y) * kSize.x + _cursor.x + x] = Encode(sum / 4);
    }
  }

  // Bounds have y up while the picture's rows run down, so the bottom left corner pairs with the
  // larger v.
  const Vec2 bottomLeft = bitmap.topLeft + Vec2Int(-kMargin, kMargin - samples.y);
  const float em = kSamplesPerEm;
  const Glyph glyph{.bounds = {bottomLeft / em, (bottomLeft + Vec2(samples)) / em},
                    .uv = {Vec2(_cursor.x, _cursor.y + texels.y) / Vec2(kSize),
                           Vec2(_cursor.x + texels.x, _cursor.y) / Vec2(kSize)}};
  _cursor.x += texels.x;
  _shelfHeight = std::max(_shelfHeight, texels.y);
  return glyph;
}

}  // namespace clamber
