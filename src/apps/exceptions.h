// The errors of the ads and analytics code.
#pragma once

#include "platform/core/errors.h"

namespace clamber::apps {

// Supplies its own message if thrown without one, and handlers for ArgumentError catch it too.
class ArgumentEmptryOrNullException : public ArgumentError {
 public:
  explicit ArgumentEmptryOrNullException(const char* message = "The argument is Emptry Or Null.")
      : ArgumentError(message) {}
};

// Code that handles ArgumentNullError catches this as well.
class ArrayHasObjectNullException : public ArgumentNullError {
 public:
  using ArgumentNullError::ArgumentNullError;
};

// Derives straight from std::logic_error, so a handler for ArgumentError does not catch it.
class NonInitializedException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ReinitializedException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace clamber::apps
