// Where the local analytics back ends write in place of a server: one JSON object a line, in
// `analytics.jsonl` in the data folder. A full file replaces `analytics.old.jsonl`, so the two
// together never take more than twice the cap.
#pragma once

#include <cstdint>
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

  /// A journal that cannot be written is warned about once, and never stops the game.
  void Record(const JournalEntry& entry);

  Event<const JournalEntry&> onRecorded;

 private:
  bool _warned = false;
};

}  // namespace clamber
