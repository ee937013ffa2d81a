// The handle through which objects know each other. It is false once its object is destroyed, and
// using it then raises NullReferenceError. It never owns.
#pragma once

#include <concepts>
#include <cstddef>

#include "platform/core/errors.h"
#include "platform/core/object.h"

namespace clamber {

/// `T` may be only forward-declared, or an interface that an Object implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* object)
      : _object(object), _lifetime(object ? LifetimeOf(*object) : Lifetime()) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& object)
      : _object(&object), _lifetime(LifetimeOf(object)) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : _object(other.get()), _lifetime(other.lifetime()) {}

  explicit operator bool() const { return _lifetime.alive(); }

  /// Null when the object is missing or destroyed.
  [[nodiscard]] T* get() const { return _lifetime.alive() ? _object : nullptr; }

  T* operator->() const {
    if (!_lifetime.alive()) throw NullReferenceError();
    return _object;
  }
  T& operator*() const { return *operator->(); }

  [[nodiscard]] Lifetime lifetime() const { return _lifetime; }

  /// All missing and destroyed objects compare equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  template <class U>
  static Lifetime LifetimeOf(const U& object) {
    if constexpr (std::derived_from<U, Object>) {
      return object.lifetime();
    } else {
      return dynamic_cast<const Object&>(object).lifetime();
    }
  }

  T* _object = nullptr;
  Lifetime _lifetime;
};

}  // namespace clamber
