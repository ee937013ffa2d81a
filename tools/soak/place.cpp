/*
 * Derives the player's place afresh on each call from the visible widgets, the active scene and
 * the level's state, and gives each place its name for reports.
 */
#include "soak/place.h"

#include <array>

#include "common/game_scenes.h"
#include "gameplay/flow/game_manager.h"
#include "playtest/driver.h"

namespace clamber::soak {

Place PlaceNow() {
  using playtest::Driver;
  // Tested first, so an ad counts as the place whatever scene is behind it.
  if (Driver::Sees("ad-close")) return Place::Ad;
  if (Scenes::activeName() == GameScenes::kMetaScene) return Place::Factory;
  if (Scenes::activeName() != GameScenes::kMainScene) return Place::Loading;
  // Goes before isStarted, so a level that is both started and over counts as Result.
  if (GameManager::isCompleted() || GameManager::isFailed()) return Place::Result;
  if (GameManager::isStarted()) return Place::Level;
  return Driver::Sees("tab-common") ? Place::Shop : Place::Menu;
}

std::string_view NameOf(Place place) {
  // Indexed by the enum's value, so the order has to match Place; at() throws if a new place has
  // no name.
  constexpr std::array<std::string_view, 7> kNames{"loading", "menu",    "level", "result",
                                                   "shop",    "factory", "ad"};
  return kNames.at(static_cast<std::size_t>(place));
}

}  // namespace clamber::soak
