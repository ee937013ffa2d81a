/*
 * Keeps a list of items, each with the place on the route from which it is due. DueAt and
 * NextOpener tidy the list before they choose from it, and Postpone moves an item further along
 * and counts the failure. Collected items are not reported to this class; Tidy notices them.
 */
#include "playtest/bot/errands.h"

#include <algorithm>

#include "common/player_data.h"
#include "gameplay/character/body_mover.h"
#include "gameplay/items/item.h"

namespace clamber::playtest {
namespace {

constexpr float kPostponement = 6;  // Along the route.
constexpr int kMostFailures = 3;

/// A lock is only worth going to with its key.
bool CanBeUsed(const Item& item) {
  if (item.type() != ItemType::Lock) return true;
  const auto& limbs = PlayerData::playerMover->balls();
  return std::any_of(limbs.begin(), limbs.end(), [&item](const Ref<BallMover>& limb) {
    // Any limb may hold the key, but its id has to match the lock's.
    const Ref<Item> held = limb->currentItem;
    return held && held->type() == ItemType::Key && held->id() == item.id();
  });
}

}  // namespace

Errands::Errands(const Path& route, bool withCoins) : _routeLength(route.length()) {
  for (const Ref<Item>& item : FindAll<Item>()) {
    if (item->type() == ItemType::Box || (item->type() == ItemType::Coin && !withCoins)) continue;
    const Vec3 position = item->gameObject().position();
    const bool isFinish = item->type() == ItemType::Finish;
    // The finish is due at the very end of the route, wherever it lies; other items are due at the
    // route's nearest point to them.
    _errands.push_back(
        {item, isFinish ? _routeLength : route.NearestPlace(position, 0, _routeLength)});
  }
}

// Only coins are given up, after three failures. Keys, locks and switches stay however often they
// fail, since the way on may depend on them.
void Errands::Tidy() {
  std::erase_if(_errands, [](const Errand& errand) {
    return !errand.item || errand.item->collected() ||
           (errand.failures >= kMostFailures && errand.item->type() == ItemType::Coin);
  });
  const auto rank = [](const Errand& errand) {
    // False sorts before true, so the finish comes last even behind an item that has been put off
    // to the same place.
    return std::pair(errand.item->type() == ItemType::Finish, errand.place);
  };
  std::stable_sort(_errands.begin(), _errands.end(),
                   [&rank](const Errand& a, const Errand& b) { return rank(a) < rank(b); });
}

Item* Errands::DueAt(float place) {
  Tidy();
  for (const Errand& errand : _errands) {
    // A lock without its key is passed over but kept, and becomes due once a limb holds the key.
    if (errand.place <= place && CanBeUsed(*errand.item)) return errand.item.get();
  }
  return nullptr;
}

Item* Errands::NextOpener() {
  Tidy();
  const Errand* best = nullptr;
  for (const Errand& errand : _errands) {
    const ItemType type = errand.item->type();
    if (type == ItemType::Coin || type == ItemType::Finish || !CanBeUsed(*errand.item)) continue;
    // Fewest failures win, so repeated attempts go round the candidates. On a tie the strict
    // comparison keeps the one that comes first on the route.
    if (best == nullptr || errand.failures < best->failures) best = &errand;
  }
  return best != nullptr ? best->item.get() : nullptr;
}

void Errands::Postpone(const Item& item, float place) {
  for (Errand& errand : _errands) {
    if (errand.item.get() != &item) continue;
    // Held to the route's length, or the item would never be due again: put off from 50 on a route
    // of 53, it is due at 53, not 56.
    errand.place = std::min(place + kPostponement, _routeLength);
    ++errand.failures;
  }
}

}  // namespace clamber::playtest
