/*
 * Turns the kernel's rename events for one folder into a list of file names. The constructor
 * starts the watch, and each Take drains the events queued since.
 */
#include "support/write_watcher.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <sys/inotify.h>
#include <unistd.h>

#include "platform/storage/save_writer.h"

namespace clamber {

WriteWatcher::WriteWatcher(const std::string& folder) : _events(inotify_init1(IN_NONBLOCK)) {
  // Saves still under way would otherwise show up in the first Take.
  SaveWriter::WaitUntilIdle();
  // Both ends of a rename, since the kernel merges like events that follow one another.
  if (inotify_add_watch(_events, folder.c_str(), IN_MOVE) < 0) {
    throw std::system_error(errno, std::generic_category(), "watch " + folder);
  }
}

WriteWatcher::~WriteWatcher() { close(_events); }

std::vector<std::string> WriteWatcher::Take() const {
  SaveWriter::WaitUntilIdle();
  std::vector<std::string> names;
  alignas(inotify_event) std::array<char, 4096> buffer{};
  // The descriptor does not block, so a drained queue makes read return -1 and ends the loop.
  for (ssize_t size = 0; (size = read(_events, buffer.data(), buffer.size())) > 0;) {
    for (const char* next = buffer.data(); next < buffer.data() + size;) {
      const auto& event = *reinterpret_cast<const inotify_event*>(next);
      if ((event.mask & IN_MOVED_TO) != 0) names.emplace_back(event.name);
      // Events vary in size: `len` counts the bytes of the name that follows the fixed part.
      next += sizeof(inotify_event) + event.len;
    }
  }
  return names;
}

}  // namespace clamber
