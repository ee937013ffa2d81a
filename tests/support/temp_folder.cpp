/*
 * Makes a uniquely named folder, reads and writes files in it, and deletes it at the end. Write
 * and Read first let the game's own background writing finish.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/assets/data_node.h"
#include "platform/core/services.h"
#include "platform/services/local/event_journal.h"
#include "platform/storage/save_writer.h"

namespace clamber {
namespace {

// The journal is looked up on each call, since a run may have none; then only the saves are waited
// for.
void WaitForTheDisk() {
  SaveWriter::WaitUntilIdle();
  if (EventJournal* journal = Services::Find<EventJournal>()) journal->Flush();
}

}  // namespace

TempFolder::TempFolder(const std::string& parent)
    : _path((parent.empty() ? std::filesystem::temp_directory_path()
                            : std::filesystem::path(parent)) /
            "clamber-XXXXXX") {
  // mkdtemp puts the unique name over the six X in place, so `_path` holds the real folder from
  // here on.
  if (mkdtemp(_path.data()) == nullptr) throw std::runtime_error("Cannot make " + _path);
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal does not throw out of the destructor, which would end the
  // program.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::Write(const std::string& name, const std::string& text) const {
  WaitForTheDisk();
  const auto file = std::filesystem::path(_path) / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

std::string TempFolder::Read(const std::string& name) const {
  WaitForTheDisk();
  return ReadAssetFile(_path + "/" + name);
}

}  // namespace clamber
