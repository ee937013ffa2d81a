// The base of a game's manager: it becomes the singleton and sets time running before its own
// set-up.
#pragma once

#include "engine/status/statue_manager.h"
#include "engine/status/timer.h"

namespace clamber {

template <class T>
class CoreManager : public StatueManager<T> {
 private:
  virtual void OnInitialize() = 0;

  void OnCreate() final {
    this->InitializeSingleton();
    Timer::Initialize();
    OnInitialize();
  }
};

}  // namespace clamber
