/*
 * Turns calls on five service interfaces into entries in one shared EventJournal, each under a tag
 * for the service it came from. The journal is looked up in Services at the moment an entry is
 * recorded, so it has to be provided before the first event, and the back ends hold no pointer to
 * it. App-metrics events wait in a buffer until they are sent; the other services record theirs at
 * once.
 */
#include "platform/services/local/local_analytics.h"

#include <array>

#include "platform/services/app_metrics.h"
#include "platform/services/attribution.h"
#include "platform/services/game_analytics.h"
#include "platform/services/local/event_journal.h"
#include "platform/services/mobile_analytics.h"
#include "platform/services/social_network.h"

namespace clamber {
namespace {

void Record(const char* sdk, std::string_view name, EventParams params = {}) {
  Services::Get<EventJournal>().Record({sdk, std::string(name), std::move(params)});
}

class LocalAppMetrics final : public IAppMetrics {
 public:
  void ReportEvent(std::string_view name, const EventParams& params) override {
    // The name and parameters are copied, since the caller's may be gone by the time the buffer is
    // sent.
    _buffer.push_back({"app-metrics", std::string(name), params});
  }

  void SendEventsBuffer() override {
    // The buffer is emptied before the first entry is recorded. An event that a journal listener
    // reports meanwhile lands in the new buffer and waits for the next send, instead of changing
    // the vector under the loop.
    for (const auto& entry : std::exchange(_buffer, {}))
      Services::Get<EventJournal>().Record(entry);
  }

 private:
  std::vector<JournalEntry> _buffer;
};

/// A design event goes under its own name, and every other under the name of its kind.
class LocalGameAnalytics final : public IGameAnalytics {
 public:
  void Initialize() override { Record(kSdk, "initialize"); }

  void DesignEvent(std::string_view name, std::optional<float> value) override {
    // Without a value the parameters stay empty, which keeps such an event apart from one whose
    // value is 0.
    Record(kSdk, name, value ? EventParams{{"value", *value}} : EventParams{});
  }

  void ProgressionEvent(Progression status, std::string_view progression, int score) override {
    // Indexed by the number of the status, so the names have to keep the order of the enum: 1
    // gives "Start". A number past the end makes at() throw std::out_of_range.
    static constexpr std::array kNames{"Undefined", "Start", "Complete", "Fail"};
    Record(kSdk, "progression",
           {{"status", kNames.at(static_cast<std::size_t>(status))},
            {"progression", progression},
            {"score", score}});
  }

  void ErrorEvent(Severity severity, std::string_view message) override {
    // Follows the numbers of Severity in the same way, so that 3 gives "Warning".
    static constexpr std::array kNames{"Undefined", "Debug", "Info",
                                       "Warning",   "Error", "Critical"};
    Record(kSdk, "error",
           {{"severity", kNames.at(static_cast<std::size_t>(severity))}, {"message", message}});
  }

  void AdShownEvent(AdKind kind, std::string_view network, std::string_view placement) override {
    // Indexed by the number of the AdKind: 2 gives "RewardedVideo" and 6 gives "Banner". No entry
    // can be dropped, or those behind it would shift.
    static constexpr std::array kNames{"Undefined",    "",          "RewardedVideo", "",
                                       "Interstitial", "OfferWall", "Banner"};
    Record(kSdk, "ad",
           {{"action", "Show"},
            {"type", kNames.at(static_cast<std::size_t>(kind))},
            {"network", network},
            {"placement", placement}});
  }

  void BusinessEvent(const Purchase& purchase) override {
    Record(kSdk, "business",
           {{"currency", purchase.currency},
            {"amount", purchase.amount},
            {"itemType", purchase.itemType},
            {"itemId", purchase.itemId},
            {"cartType", purchase.cartType}});
  }

 private:
  static constexpr const char* kSdk = "game-analytics";
};

class LocalMobileAnalytics final : public IMobileAnalytics {
 public:
  // Answers before it returns and on the caller's thread, so whatever the callback uses has to be
  // ready before the call.
  void CheckDependencies(std::function<void(bool)> onChecked) override { onChecked(true); }

  void LogEvent(std::string_view name, const EventParams& params) override {
    Record("mobile-analytics", name, params);
  }
};

class LocalSocialNetwork final : public ISocialNetwork {
 public:
  [[nodiscard]] bool isInitialized() const override { return _initialized; }

  void Initialize(std::function<void()> onInitialized) override {
    // Set before the callback runs, so that code in it already finds the service initialised.
    _initialized = true;
    onInitialized();
  }

  void ActivateApp() override { Record(kSdk, "activate"); }
  void LogAppEvent(std::string_view name) override { Record(kSdk, name); }

  void SetAdvertiserIdCollection(bool enabled) override {
    // The journal line holds the flag as the number 1 or 0.
    Record(kSdk, "advertiser_id_collection", {{"enabled", enabled ? 1 : 0}});
  }

 private:
  static constexpr const char* kSdk = "social";

  bool _initialized = false;
};

class LocalAttribution final : public IAttribution {
 public:
  void Start() override { Record("attribution", "start"); }
};

}  // namespace

void ProvideLocalAnalytics() {
  // None of the back ends below uses the journal while it is being built, only when an event is
  // recorded.
  Services::Provide<EventJournal>();
  Services::Provide<IAppMetrics, LocalAppMetrics>();
  Services::Provide<IGameAnalytics, LocalGameAnalytics>();
  Services::Provide<IMobileAnalytics, LocalMobileAnalytics>();
  Services::Provide<ISocialNetwork, LocalSocialNetwork>();
  Services::Provide<IAttribution, LocalAttribution>();
}

}  // namespace clamber
