// What the run was handed from outside: one implementation for each service interface. The game
// gets the local back ends; a test may hand in its own.
#pragma once

#include <memory>
#include <utility>

#include "platform/core/errors.h"
#include "platform/core/run.h"

namespace clamber {

class Services {
 public:
  /// Makes an `Implementation` the run's `Interface`, replacing any earlier one.
  template <class Interface, class Implementation = Interface, class... Args>
  static Implementation& Provide(Args&&... args) {
    auto service = std::make_unique<Implementation>(std::forward<Args>(args)...);
    Implementation& provided = *service;
    PerRun<Slot<Interface>>().service = std::move(service);
    return provided;
  }

  template <class Interface>
  static Interface* Find() {
    return PerRun<Slot<Interface>>().service.get();
  }

  template <class Interface>
  static Interface& Get() {
    Interface* service = Find<Interface>();
    if (service == nullptr) throw NullReferenceError("A required service was not provided");
    return *service;
  }

 private:
  template <class Interface>
  struct Slot {
    std::unique_ptr<Interface> service;
  };
};

}  // namespace clamber
