// The services of a run that nobody is holding: the local back ends, with addresses and vibrations
// noted instead of acted on. Tests and the playtest driver read what the game asked of them here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/local/event_journal.h"
#include "platform/services/vibrator.h"

namespace clamber {

class RecordedServices {
 public:
  /// Provides every service to the present run, which this object must outlast.
  void Provide();

  /// The parameters of each event of that name, oldest first.
  [[nodiscard]] std::vector<EventParams> EventsNamed(std::string_view name) const;

  std::vector<JournalEntry> events;
  std::vector<std::string> openedUrls;
  std::vector<VibrationPattern> vibrations;

 private:
  Subscription _recorded;
};

}  // namespace clamber
