// Where saved state lives: one file for each record or field, in the folder "data" of the player's
// persistent data. The names are part of the save format.
#pragma once

#include <string>
#include <string_view>

namespace clamber {

class ObjectSaver {
 public:
  /// Ends in a slash. The folder is created if it is missing.
  static std::string GetSavingPathDirectory();

  template <class Record>
  static std::string GetSavingPathFile(std::string_view savingId) {
    return GetSavingPath(std::string(Record::kTypeName).append(savingId));
  }

  /// `fileName` has neither folder nor extension.
  static std::string GetSavingPath(std::string_view fileName);
};

}  // namespace clamber
