// A function kept for later on behalf of an object, and dropped if that object is gone by then.
#pragma once

#include <functional>
#include <utility>

#include "platform/core/guarded.h"
#include "platform/core/ref.h"

namespace clamber {

template <class... Args>
class Callback {
 public:
  using Function = std::function<void(Args...)>;

  Callback() = default;
  Callback(const Object& owner, Function function)
      : _function(std::move(function)), _owner(owner), _owned(true) {}

  /// For a function that captures nothing that can be destroyed before it.
  explicit Callback(Function function) : _function(std::move(function)) {}

  /// Whether a call would reach the function.
  explicit operator bool() const { return _function && (!_owned || _owner); }

  void operator()(Args... args) const {
    if (*this) Guarded(_owner.get(), [&] { _function(args...); });
  }

 private:
  Function _function;
  Ref<const Object> _owner;
  bool _owned = false;
};

}  // namespace clamber
