/*
 * Sets up a run whose requests can be read back afterwards. The opener and the vibrator append to
 * vectors that belong to this object, and analytics entries arrive through the journal's
 * onRecorded event. Ads come from LocalAds.
 */
#include "platform/services/local/recorded_services.h"

#include "platform/core/log.h"
#include "platform/core/services.h"
#include "platform/services/local/local_ads.h"
#include "platform/services/local/local_analytics.h"
#include "platform/services/url_opener.h"

namespace clamber {
namespace {

class RecordingUrlOpener final : public IUrlOpener {
 public:
  explicit RecordingUrlOpener(std::vector<std::string>& opened) : _opened(opened) {}

  void Open(const std::string& url) override {
    Log::Info("Would open {}", url);
    _opened.push_back(url);
  }

 private:
  std::vector<std::string>& _opened;
};

class RecordingVibrator final : public IVibrator {
 public:
  explicit RecordingVibrator(std::vector<VibrationPattern>& played) : _played(played) {}

  void Vibrate(VibrationPattern pattern) override { _played.push_back(pattern); }

 private:
  std::vector<VibrationPattern>& _played;
};

}  // namespace

void RecordedServices::Provide() {
  ProvideLocalAnalytics();
  Services::Provide<IAdMediation, LocalAds>();
  Services::Provide<IUrlOpener, RecordingUrlOpener>(openedUrls);
  Services::Provide<IVibrator, RecordingVibrator>(vibrations);
  // Has to follow ProvideLocalAnalytics, which provides the journal. App-metrics events show up in
  // the list only once the game sends their buffer.
  _recorded = Services::Get<EventJournal>().onRecorded.Subscribe(
      [this](const JournalEntry& entry) { events.push_back(entry); });
}

std::vector<EventParams> RecordedServices::EventsNamed(std::string_view name) const {
  std::vector<EventParams> found;
  for (const JournalEntry& entry : events) {
    // Compares the name alone, so events of different services can share a result. Without a match
    // the list is empty.
    if (entry.name == name) found.push_back(entry.params);
  }
  return found;
}

}  // namespace clamber
