#pragma once

#include <cstdint>

namespace clamber::playtest {

/// Calls of `operator new` in this process so far.
std::int64_t AllocationCount();

}  // namespace clamber::playtest
