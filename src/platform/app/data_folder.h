// The folder in which the player's progress lives.
#pragma once

#include <stdexcept>
#include <string>

namespace clamber {

/// The message is one line, fit for the player.
class DataFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Answers `chosen`, or if that is empty `name` in the user's XDG data folder, and creates it if it
/// is missing. A folder that takes no files is only warned of: the game can be played without. One
/// that another game uses, one that cannot be locked and one whose path is too long for the game's
/// files raise DataFolderError before anything is written; this process keeps the folder until it
/// ends.
std::string PrepareDataFolder(const std::string& chosen, const char* name = "clamber");

}  // namespace clamber
