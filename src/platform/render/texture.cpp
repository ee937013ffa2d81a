/*
 * Holds images that take up memory only once somebody asks for their pixels. A texture starts with
 * a size and perhaps a painter; the first call for pixels, be it to read, edit or save, allocates
 * them and runs the painter once. Patterns are shared through a cache that belongs to the run.
 */
#include "platform/render/texture.h"

#include <fstream>
#include <map>
#include <stdexcept>
#include <utility>

#include <stb_image_write.h>

#include "platform/core/errors.h"
#include "platform/core/run.h"

namespace clamber {
namespace {

constexpr float kFullByte = 255;

struct PatternCache {
  std::map<std::string, TexturePtr> patterns;
};

}  // namespace

Pixel Pixel::From(Color color) {
  const auto byte = [](float value) {
    // Scaling by 256 gives each byte an equal share of the range: 0.5 becomes 128, and 1 becomes
    // 256, which the clamp brings to 255. A byte that goes through color() and back is unchanged.
    return static_cast<std::uint8_t>(Clamp(value * (kFullByte + 1), 0, kFullByte));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Pixel::color() const {
  const auto share = [](std::uint8_t byte) { return static_cast<float>(byte) / kFullByte; };
  return {share(r), share(g), share(b), share(a)};
}

Texture::Texture(Vec2Int size, TextureWrap wrap, Painter painter)
    : _size(size), _wrap(wrap), _painter(std::move(painter)) {
  // With at least one pixel, an empty _pixels can only mean that they are not made yet, which
  // pixels() relies on.
  if (size.x < 1 || size.y < 1) throw ArgumentOutOfRangeError("A texture needs at least one pixel");
}

std::span<const Pixel> Texture::pixels() const {
  if (_pixels.empty()) {
    _pixels.resize(static_cast<std::size_t>(_size.x) * _size.y);
    // The exchange drops the painter, and whatever it captured, once it has run.
    if (const Painter painter = std::exchange(_painter, {})) painter(_pixels);
  }
  return _pixels;
}

std::span<Pixel> Texture::EditPixels() {
  MarkChanged();
  // Paints first if need be, so that the edit lands on the finished picture and is not painted
  // over later.
  const std::size_t count = pixels().size();
  return {_pixels.data(), count};
}

// Through a stream of our own, because the library's file writer ignores a failed write.
void Texture::SavePng(const std::string& path) const {
  std::ofstream file(path, std::ios::binary);
  const auto write = [](void* stream, void* data, int size) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
  };
  const bool encoded = file && stbi_write_png_to_func(write, &file, _size.x, _size.y, sizeof(Pixel),
                                                      pixels().data(), 0) != 0;
  // Closing flushes what is still buffered, so a write that fails this late also shows in the
  // check below.
  file.close();
  if (!encoded || !file) throw std::runtime_error("Cannot write " + path);
}

TexturePtr PaintedTexture(Vec2Int size, TextureWrap wrap, std::function<Color(Vec2 uv)> colorAt) {
  // Runs long after this call has returned, so whatever colorAt refers to must live until then.
  // Colours are taken at pixel centres: a width of 4 gives u = 0.125, 0.375, 0.625 and 0.875.
  auto painter = [size, colorAt = std::move(colorAt)](std::span<Pixel> pixels) {
    auto pixel = pixels.begin();
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        *pixel++ = Pixel::From(colorAt((Vec2(x, y) + 0.5F) / Vec2(size)));
      }
    }
  };
  return std::make_shared<Texture>(size, wrap, std::move(painter));
}

TexturePtr CachedPattern(const std::string& key, Vec2Int size,
                         std::function<Color(Vec2 uv)> colorAt) {
  // The key alone decides: a later call with the same key gets the first texture, whatever size
  // and colours it passes.
  TexturePtr& pattern = PerRun<PatternCache>().patterns[key];
  if (!pattern) pattern = PaintedTexture(size, TextureWrap::Repeat, std::move(colorAt));
  return pattern;
}

}  // namespace clamber
