// Where the local analytics back ends write in place of a server: one JSON object a line, in
// `analytics.jsonl` in the data folder. A full file replaces `analytics.old.jsonl`, so the two
// together never take more than twice the cap.
//
// The file is opened as the saves are read: only a regular file of its own, never through a link,
// and without waiting for anything. Anything else in its place, or a failure to write, turns the
// journal off for the run, with one line in the log; the game goes on. A thread of its own
// appends and starts the next file, so that no frame waits for the disk.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/event.h"
#include "platform/services/event_params.h"

namespace clamber {

struct JournalEntry {
  std::string sdk;  ///< "app-metrics", "game-analytics", "mobile-analytics", "social"...
  std::string name;
  EventParams params;

  bool operator==(const JournalEntry&) const = default;

  /// `{"sdk":…,"name":…,"params":{…}}`, with the parameters in their order.
  [[nodiscard]] nlohmann::ordered_json ToJson() const;
  /// The same as one line of text.
  [[nodiscard]] std::string ToString() const;
};

class EventJournal {
 public:
  static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{256} * 1024;

  EventJournal();
  EventJournal(const EventJournal&) = delete;
  EventJournal& operator=(const EventJournal&) = delete;
  /// Waits for the lines recorded so far.
  ~EventJournal();

  /// For the game's thread. The file is opened with the first entry.
  void Record(const JournalEntry& entry);

  /// Waits until every line recorded so far is in the file, or the journal is off.
  void Flush();

  Event<const JournalEntry&> onRecorded;

 private:
  struct Writer;

  /// Logs why the journal is off, once.
  void TellIfOff();

  std::unique_ptr<Writer> _writer;
  bool _isOpened = false;
  bool _isToldOff = false;
};

}  // namespace clamber
