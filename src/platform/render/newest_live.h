// Knows which live component of a kind was enabled last: the main camera, the scene's lighting.
#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/core/run.h"

namespace clamber {

template <class T>
class NewestLive {
 public:
  /// Null when none is live.
  static Ref<T> Get() {
    const auto& live = PerRun<NewestLive>()._live;
    return live.empty() ? nullptr : live.back();
  }

  static void Add(T& component) {
    Remove(component);
    PerRun<NewestLive>()._live.push_back(&component);
  }
  static void Remove(T& component) { std::erase(PerRun<NewestLive>()._live, &component); }

 private:
  std::vector<T*> _live;
};

}  // namespace clamber
