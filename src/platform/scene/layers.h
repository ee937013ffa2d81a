// Every scene object is on one of 32 layers, which queries and collisions select by mask. What each
// number means is the game's business.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace clamber {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;

  constexpr LayerMask() = default;
  constexpr LayerMask(std::initializer_list<int> layers) {
    for (const int layer : layers) _bits |= 1U << layer;
  }
  static constexpr LayerMask All() { return ~LayerMask(); }

  [[nodiscard]] constexpr bool Contains(int layer) const { return (_bits >> layer & 1U) != 0; }
  [[nodiscard]] constexpr std::uint32_t bits() const { return _bits; }

  constexpr LayerMask operator~() const { return FromBits(~_bits); }
  constexpr LayerMask operator|(LayerMask other) const { return FromBits(_bits | other._bits); }

 private:
  static constexpr LayerMask FromBits(std::uint32_t bits) {
    LayerMask mask;
    mask._bits = bits;
    return mask;
  }

  std::uint32_t _bits = 0;
};

}  // namespace clamber
