// Where in the game the player is, as far as can be told from the screen.
#pragma once

#include <string_view>

namespace clamber::soak {

enum class Place { Loading, Menu, Level, Result, Shop, Factory, Ad };

Place PlaceNow();

std::string_view NameOf(Place place);

}  // namespace clamber::soak
