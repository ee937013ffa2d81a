// An event of your own: declare a listener interface, subscribe objects, and broadcast an action.
#pragma once

#include "engine/injection/interface_event.h"
#include "platform/core/log.h"
#include "platform/scene/component.h"

namespace clamber::examples {

class IExecuteExample {
 public:
  virtual ~IExecuteExample() = default;
  virtual void Execute() = 0;
};

/// A listener has to be an Object, so that the event can tell when it is gone.
class ExecuteExample final : public Object, public IExecuteExample {
 public:
  void Execute() override { Log::Info("Is Executed..."); }
};

class InterfaceEventExample final : public Component {
 public:
  InterfaceEvent<IExecuteExample> executions;

  void Execute() {
    executions.Invoke([](IExecuteExample& listener) { listener.Execute(); });
  }

 private:
  void OnEnable() override { executions.Subscribe(_listener); }
  void OnDisable() override { executions.Unsubscribe(_listener); }

  ExecuteExample _listener;
};

}  // namespace clamber::examples
