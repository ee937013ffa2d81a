// The driver as text: one command in, one JSON object out. docs/playtest.md lists the commands.
#pragma once

#include <string>
#include <string_view>

namespace clamber::playtest {

class Driver;

/// Carries out one line and answers `{"ok":true,…}`, or `{"ok":false,"error":"…"}` for anything
/// that is malformed or cannot be done.
std::string Answer(Driver& driver, std::string_view line);

}  // namespace clamber::playtest
