// Changes to a text that keep it well-formed XML or JSON more often than not. Changing bytes at
// random seldom gets past the parser, and it is the code behind the parser that is ours.
#pragma once

#include <string>

#include "platform/core/random.h"

namespace clamber::fuzz {

/// Swaps a number for an awkward one or a quoted word for another, or drops or repeats a line.
void MutateTokens(std::string& text, RandomGenerator& random);

}  // namespace clamber::fuzz
