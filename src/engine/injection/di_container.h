// The run's service locator. For each service type, usually an interface, it keeps one single and
// one list. It owns nothing and outlasts scenes: a service of a scene that is gone reads as missing
// until the next scene's injector registers its successor.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/run.h"

namespace clamber {

class DIContainer {
 public:
  /// Replaces any earlier single.
  template <class T>
  static void RegisterAsSingle(Ref<T> value) {
    if (!value) throw NullReferenceError("eventObject has a null value!...");
    PerRun<SingletonPovider<T>>().value = value;
  }

  template <class T>
  static Ref<T> GetAsSingle() {
    return PerRun<SingletonPovider<T>>().value;
  }

  template <class T>
  static void ResetSingleton() {
    PerRun<SingletonPovider<T>>().value = nullptr;
  }

  /// Adds `value` to the list unless it is there already.
  template <class T>
  static void Register(Ref<T> value) {
    auto& values = PerRun<ObjectsPovider<T>>().values;
    if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
  }

  /// Adds them all, duplicates included.
  template <class T>
  static void RegisterRange(const std::vector<Ref<T>>& range) {
    auto& values = PerRun<ObjectsPovider<T>>().values;
    values.insert(values.end(), range.begin(), range.end());
  }

  /// A copy of the list, in order of registration.
  template <class T>
  static std::vector<Ref<T>> Bind() {
    return PerRun<ObjectsPovider<T>>().values;
  }

  template <class T>
  static void Clear() {
    PerRun<ObjectsPovider<T>>().values.clear();
  }

  /// The first service of a list that is not missing.
  template <class T>
  static Ref<T> AsSingleton(const std::vector<Ref<T>>& services) {
    for (const Ref<T>& service : services) {
      if (service) return service;
    }
    return nullptr;
  }

 private:
  template <class T>
  struct SingletonPovider {
    Ref<T> value;
  };

  template <class T>
  struct ObjectsPovider {
    std::vector<Ref<T>> values;
  };
};

}  // namespace clamber
