// The little that widgets need to know of UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace clamber {

/// A malformed sequence gives some wrong letter, and never a read past the end.
std::u32string DecodeUtf8(std::string_view text);

void DropLastCodePoint(std::string& text);

}  // namespace clamber
