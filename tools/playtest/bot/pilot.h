// The bot's head: it looks at the level and says how to hold the joystick. It changes nothing.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/random.h"
#include "playtest/bot/errands.h"
#include "playtest/bot/forecast.h"
#include "playtest/bot/path.h"

namespace clamber::playtest {

class Pilot {
 public:
  /// For the open level, once its creature is there.
  explicit Pilot(bool withCoins);

  /// Call it once in every frame. Zero means letting go.
  Vec2 Steer();

  /// The share of the route that lies behind.
  [[nodiscard]] float routeShare() const { return _route.progress() / _route.length(); }

 private:
  struct Detour {
    Path path;
    std::optional<Ref<Item>> item;  ///< None for a way back to the route.
    double deadline;
  };

  [[nodiscard]] Path& path() { return _detour ? _detour->path : _route; }

  void Navigate(Vec3 position);
  void ContinueDetour(Vec3 position);
  void Fetch(Item& item, Vec3 position);
  void ReturnToRoute(Vec3 position);
  bool SetOff(Vec3 position, Vec3 goal, std::optional<Ref<Item>> item);

  bool IsWaiting();
  void CheckHeadway(Vec3 position);
  void RestartHeadway();

  Path _route;
  std::optional<Detour> _detour;
  Errands _errands;
  std::vector<Mover> _movers;
  double _nextSearch = 0;

  bool _isWaiting = false;
  double _nextDecision = 0;

  float _bestProgress = 0;
  double _lastHeadway = 0;
  int _stalls = 0;
  Vec3 _wriggle;
  double _wriggleEnd = 0;
  RandomGenerator _random;
};

}  // namespace clamber::playtest
