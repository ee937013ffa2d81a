#pragma once

#include <cstdint>

namespace clamber::playtest {

/// Calls of `operator new` on this thread so far.
std::int64_t AllocationCount();

}  // namespace clamber::playtest
