// What went wrong with the save files in this run, for the player to be told: a damaged or missing
// file that its copy replaced, one that starts afresh, one that cannot be read at all, one whose
// copy cannot be renewed, a link that a file of the game's own replaced, and a folder taken away.
// Each file is reported once a run for each, when it is first read or saved, which may be long
// after the start. Saves that cannot be written are the SaveWriter's to tell.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace clamber {

enum class SaveProblem {
  Restored,        ///< Damaged, and replaced by its last good copy.
  Missing,         ///< Gone, and brought back from its last good copy.
  Reset,           ///< Damaged or gone, with its copy or without one: the defaults apply.
  Unreadable,      ///< Cannot be read, and will not be written this run, even if it can be read
                   ///< later on. It runs on its copy or defaults.
  CopyLeft,        ///< Saved, but its copy cannot be read or replaced, and stays as it was.
  Unlinked,        ///< Was read through a link, and is now saved as a file of its own.
  FolderReplaced,  ///< The folder was deleted or moved while the game ran, and all is saved again.
};

struct SaveProblemReport {
  std::string path;
  SaveProblem problem;
  bool operator==(const SaveProblemReport&) const = default;
};

class SaveProblems {
 public:
  static void Report(std::string path, SaveProblem problem);
  /// The reports that no one has taken yet, oldest first.
  [[nodiscard]] static std::vector<SaveProblemReport> Take();
  [[nodiscard]] static bool AnyWaiting();

  /// From now until the end of the run, nothing is written over that file.
  static void MarkUnreadable(std::string path);
  [[nodiscard]] static bool IsUnreadable(std::string_view path);

 private:
  std::vector<SaveProblemReport> _waiting;
  std::set<std::string, std::less<>> _unreadable;
};

}  // namespace clamber
