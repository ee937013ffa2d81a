// The errors that mean misuse or a broken invariant. One that leaves a callback or a routine ends
// that callback or routine only; see guarded.h.
#pragma once

#include <stdexcept>

namespace clamber {

/// Something that had to exist is missing or has been destroyed.
class NullReferenceError : public std::logic_error {
 public:
  explicit NullReferenceError(const char* message = "A required object is missing or destroyed")
      : std::logic_error(message) {}
};

class ArgumentError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ArgumentNullError : public ArgumentError {
 public:
  using ArgumentError::ArgumentError;
};

class ArgumentOutOfRangeError : public ArgumentError {
 public:
  using ArgumentError::ArgumentError;
};

/// The call is not allowed in the object's present state.
class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace clamber
