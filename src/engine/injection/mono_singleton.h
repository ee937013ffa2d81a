// The base of a component that a scene has one of, reached from anywhere as `T::instance()`.
#pragma once

#include <stdexcept>

#include "platform/scene/scene.h"

namespace clamber {

class ObjectNotFoundException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// For a singleton that is used before its set-up has run.
class NonInitializeException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  [[nodiscard]] virtual bool isInited() const = 0;
};

template <class T>
class MonoSingleton : public Component, public ISingleton {
 public:
  /// Searches the scene if no instance has announced itself.
  static T& instance() {
    if (!_instance) _instance = Found(FindFirst<T>());
    return *_instance;
  }

  [[nodiscard]] bool isInited() const override { return static_cast<bool>(_instance); }
  [[nodiscard]] int executionOrder() const override { return kExecutionOrder; }

 protected:
  /// Makes this the instance, in place of any other.
  void InitializeSingleton() { _instance = Found(dynamic_cast<T*>(this)); }

 private:
  static constexpr int kExecutionOrder = -80;

  static T& Found(T* object) {
    if (object == nullptr) throw ObjectNotFoundException("The object is not found...");
    return *object;
  }

  static inline Ref<T> _instance;
};

}  // namespace clamber
