// The name of an animator's parameter or state, hashed so that comparing two costs nothing.
#pragma once

#include <cstdint>

namespace clamber {

class AnimatorId {
 public:
  /// No name.
  constexpr AnimatorId() = default;

  /// FNV-1a.
  constexpr AnimatorId(const char* name) : _hash(2166136261U) {
    for (; *name != '\0'; ++name) _hash = (_hash ^ static_cast<std::uint8_t>(*name)) * 16777619U;
  }

  constexpr bool operator==(const AnimatorId&) const = default;

 private:
  std::uint32_t _hash = 0;
};

}  // namespace clamber
