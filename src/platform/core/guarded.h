// The boundary at which the platform calls the game: an exception ends that one call, is logged
// with the name of the object, and the frame goes on.
#pragma once

#include <exception>

namespace clamber {

class Object;

/// `source` may be null.
void ReportException(const Object* source, const std::exception& error);

template <class Call>
void Guarded(const Object* source, Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    ReportException(source, error);
  }
}

}  // namespace clamber
