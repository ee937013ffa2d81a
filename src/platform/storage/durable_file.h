// Whole-file reads and writes that survive a crash or a full disk at any moment: a file always
// holds either its old text or its new one. Failures raise std::system_error.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace clamber {

/// Empty if there is no such file.
std::optional<std::string> ReadWholeFile(const std::string& path);

/// Writes a temporary file beside `path`, syncs it and renames it over the old one.
void ReplaceFile(const std::string& path, std::string_view text);

/// Renames the file to a free name ending in ".damaged", which it answers.
std::string SetFileAside(const std::string& path);

}  // namespace clamber
