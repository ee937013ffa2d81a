// A status of the game, which tells its listeners when it begins. The listeners belong to the
// listener interface `T` rather than to a status object, so they need not know who holds one.
#pragma once

#include "engine/injection/interface_event.h"
#include "platform/core/run.h"

namespace clamber {

class IGameStatue {
 public:
  virtual ~IGameStatue() = default;
  virtual void Start() = 0;
  virtual void End() = 0;
};

template <class T>
class GameStatue : public IGameStatue {
 public:
  static void Subscribe(Ref<T> listener) { Listeners().Subscribe(listener); }
  static void Unsubscribe(Ref<T> listener) { Listeners().Unsubscribe(listener); }

  void Start() override {}
  void End() override {}

 protected:
  template <class Action>
  static void Invoke(Action action) {
    Listeners().Invoke(action);
  }

 private:
  struct Container : InterfaceEvent<T> {};

  static InterfaceEvent<T>& Listeners() { return PerRun<Container>(); }
};

}  // namespace clamber
