// The twelve kinds of machine, named for the toys that they make.
#pragma once

#include <array>
#include <string_view>

namespace clamber::meta {

enum class ProductionType {
  Ploffin,
  Quenta,
  Borrik,
  Lumira,
  Tovvo,
  Femmel,
  Grotch,
  Baby,
  Doll,
  Doll2,
  Doll3,
  Doll4,
};

/// In order of value.
inline constexpr std::array<std::string_view, 12> kProductionTypeNames{
    "Ploffin", "Quenta", "Borrik", "Lumira", "Tovvo", "Femmel",
    "Grotch",  "Baby",   "Doll",   "Doll2",  "Doll3", "Doll4"};

}  // namespace clamber::meta
