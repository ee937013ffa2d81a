// The items that the bot has to use in a level, in the order in which the route passes them. Hands
// take most of them in passing; only what is left behind needs a detour.
#pragma once

#include <deque>

#include "platform/core/ref.h"
#include "playtest/bot/path.h"

namespace clamber {
class Item;
}

namespace clamber::playtest {

class Errands {
 public:
  /// Keys, locks, switches and the finish; and coins, if they are wanted.
  Errands(const Path& route, bool withCoins);

  /// The item to go for now that the creature is at `place` on the route, or null.
  [[nodiscard]] Item* DueAt(float place);
  /// The same for a creature that cannot get on: whatever may open the way.
  [[nodiscard]] Item* NextOpener();

  /// Puts off an item that could not be had from `place`, and in the end gives it up.
  void Postpone(const Item& item, float place);

 private:
  struct Errand {
    Ref<Item> item;
    float place;
    int failures = 0;
  };

  void Tidy();

  std::deque<Errand> _errands;
  float _routeLength;
};

}  // namespace clamber::playtest
