// An image in memory, for materials and widgets alike.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/render/resource.h"

namespace clamber {

/// sRGB, alpha not premultiplied.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static Pixel From(Color color);
  [[nodiscard]] Color color() const;
  bool operator==(const Pixel&) const = default;
};

enum class TextureWrap { Clamp, Repeat };

/// Make it with std::make_shared. Rows run from the top down, and v = 0 is the top row.
class Texture final : public Resource {
 public:
  using Painter = std::function<void(std::span<Pixel> pixels)>;

  /// Clear until it is edited, or painted by `painter` when its pixels are first needed.
  explicit Texture(Vec2Int size, TextureWrap wrap = TextureWrap::Clamp, Painter painter = {});

  [[nodiscard]] Vec2Int size() const { return _size; }
  [[nodiscard]] TextureWrap wrap() const { return _wrap; }
  [[nodiscard]] std::span<const Pixel> pixels() const;
  [[nodiscard]] Pixel At(int x, int y) const { return pixels()[y * _size.x + x]; }

  /// The pixels, to be changed now. Ask again for each change.
  std::span<Pixel> EditPixels();

  /// Raises std::runtime_error if the file cannot be written.
  void SavePng(const std::string& path) const;

 private:
  Vec2Int _size;
  TextureWrap _wrap;
  mutable Painter _painter;
  mutable std::vector<Pixel> _pixels;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// A texture whose colour at each (u, v) in [0, 1] is what `colorAt` says, worked out only if it is
/// ever shown.
TexturePtr PaintedTexture(Vec2Int size, TextureWrap wrap, std::function<Color(Vec2 uv)> colorAt);

/// The same for a tiling pattern, made once a run for each name. Keep the size a power of two.
TexturePtr CachedPattern(const std::string& key, Vec2Int size,
                         std::function<Color(Vec2 uv)> colorAt);

}  // namespace clamber
