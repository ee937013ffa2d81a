// A lock, its key and its doors share a colour, and so do a switch and its doors.
#pragma once

#include <array>

#include "content/level/level_object.h"
#include "platform/core/color.h"

namespace clamber {

/// `opener` is the lock or the switch.
inline Color ColorOfOpener(const LevelObject& opener) {
  static constexpr std::array kColors{Color::Hex(0xFFC933), Color::Hex(0xFF7AD9),
                                      Color::Hex(0xB8F04D), Color::Hex(0x4FE8F0)};
  const std::size_t turn = opener.ordinal() % kColors.size();
  return kColors[opener.type() == "lock" ? turn : kColors.size() - 1 - turn];
}

}  // namespace clamber
