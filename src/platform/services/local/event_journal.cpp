/*
 * Appends each analytics event as one line of JSON to a file in the data folder. Record queues the
 * line, and a separate thread takes the queue over and writes it without holding the mutex, so the
 * caller does not wait for the disk. Flush waits until the queue is empty and nothing is being
 * written. The first failure turns the journal off for the rest of the run; the thread only notes
 * the reason, and the next Record or Flush logs it, once.
 */
#include "platform/services/local/event_journal.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/environment.h"
#include "platform/core/log.h"
#include "platform/storage/durable_file.h"

namespace clamber {
namespace {

constexpr const char* kFileName = "analytics.jsonl";
constexpr const char* kOldFileName = "analytics.old.jsonl";

/// What stops the journal, said as the log says it.
std::string Why(const std::system_error& error) {
  if (dynamic_cast<const UnreadableFileError*>(&error) != nullptr) {
    return fmt::format(": {}", error.what());
  }
  return fmt::format(" ({})", error.code().message());
}

}  // namespace

nlohmann::ordered_json JournalEntry::ToJson() const {
  auto values = nlohmann::ordered_json::object();
  for (const EventParam& param : params) {
    std::visit([&](const auto& value) { values[param.name] = value; }, param.value);
  }
  return {{"sdk", sdk}, {"name", name}, {"params", std::move(values)}};
}

std::string JournalEntry::ToString() const {
  // Indent -1 keeps the entry on one line, and bytes that are not valid UTF-8 are replaced, where
  // the default would throw.
  return ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// The file's descriptor belongs to the thread once it runs.
struct EventJournal::Writer {
  std::string folder;
  std::string path;
  int file = -1;
  std::uintmax_t size = 0;

  std::mutex mutex;
  std::condition_variable wake;  ///< For the thread: there are lines, or it is to stop.
  std::condition_variable idle;  ///< For those who wait: all is written.
  std::thread thread;

  // Guarded by the mutex.
  std::deque<std::string> lines;
  bool isWriting = false;
  bool isStopping = false;
  std::optional<std::string> off;  ///< Why the journal is off.

  ~Writer() {
    {
      const std::scoped_lock lock(mutex);
      // Set under the mutex, so that the thread cannot miss it between its check and its wait.
      // Lines still queued are written before the thread ends, unless the journal is off.
      isStopping = true;
    }
    wake.notify_one();
    if (thread.joinable()) thread.join();
    if (file >= 0) ::close(file);
  }

  /// Answers why it cannot be opened.
  std::optional<std::string> Open() {
    try {
      file = OpenToAppend(path);
    } catch (const std::system_error& error) {
      return Why(error);
    }
    struct stat status {};
    size = ::fstat(file, &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
    return std::nullopt;
  }

  /// On the thread. A full file becomes the old one, and the next is opened as the first was.
  std::optional<std::string> Append(const std::string& line) {
    // Checked before writing, so no line is split between two files. A line longer than the limit
    // still goes whole into an empty file.
    if (size > 0 && size + line.size() > kMaxFileBytes) {
      ::close(std::exchange(file, -1));
      const std::string old = folder + "/" + kOldFileName;
      // Replaces an older old file, so two files at most are kept. ENOENT only means that the file
      // is gone already, and a new one is opened.
      if (::rename(path.c_str(), old.c_str()) != 0 && errno != ENOENT) {
        return Why(std::system_error(errno, std::generic_category()));
      }
      if (auto problem = Open()) return problem;
    }
    std::string_view rest = line;
    // A write may take only a part: of 100 bytes, 60 may go first and the other 40 in the next
    // round.
    while (!rest.empty()) {
      const ssize_t written = ::write(file, rest.data(), rest.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return Why(std::system_error(errno, std::generic_category()));
      rest.remove_prefix(static_cast<std::size_t>(written));
      size += static_cast<std::uintmax_t>(written);
    }
    return std::nullopt;
  }

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return isStopping || !lines.empty(); });
      if (lines.empty() || off) {
        // Dropped when the journal is off, or Flush would wait for them forever.
        lines.clear();
        idle.notify_all();
        if (isStopping) return;
        continue;
      }
      std::deque<std::string> taken = std::exchange(lines, {});
      // Set before unlocking, since the empty queue alone would tell Flush that all is written.
      isWriting = true;
      lock.unlock();
      std::optional<std::string> problem;
      for (const std::string& line : taken) {
        problem = Append(line);
        if (problem) break;
      }
      lock.lock();
      isWriting = false;
      if (problem) off = std::move(problem);
      if (lines.empty()) idle.notify_all();
    }
  }
};

EventJournal::EventJournal() : _writer(std::make_unique<Writer>()) {}

EventJournal::~EventJournal() = default;

void EventJournal::Record(const JournalEntry& entry) {
  Writer& writer = *_writer;
  if (!std::exchange(_isOpened, true)) {
    writer.folder = Folders::data();
    writer.path = writer.folder + "/" + kFileName;
    std::error_code missing;
    std::filesystem::create_directories(writer.folder, missing);
    // No lock is needed, as the thread does not exist yet. A folder that could not be made shows
    // up here as a failure to open.
    writer.off = writer.Open();
    if (!writer.off) writer.thread = std::thread([&writer] { writer.Run(); });
  }
  TellIfOff();
  if (!_isToldOff) {
    {
      const std::scoped_lock lock(writer.mutex);
      writer.lines.push_back(entry.ToString() + '\n');
    }
    writer.wake.notify_one();
  }
  // Listeners hear of the entry even when the journal is off.
  onRecorded.Invoke(entry);
}

void EventJournal::Flush() {
  Writer& writer = *_writer;
  {
    std::unique_lock lock(writer.mutex);
    writer.idle.wait(lock, [&writer] {
      return !writer.thread.joinable() || (writer.lines.empty() && !writer.isWriting);
    });
  }
  TellIfOff();
}

void EventJournal::TellIfOff() {
  Writer& writer = *_writer;
  std::optional<std::string> off;
  {
    const std::scoped_lock lock(writer.mutex);
    off = writer.off;
  }
  if (!off || std::exchange(_isToldOff, true)) return;
  Log::Warning("Cannot write {}{}. No analytics are kept in this run.", writer.path, *off);
}

}  // namespace clamber
