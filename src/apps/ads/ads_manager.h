// The interstitial rules. Each counts one kind of moment, across runs, and shows an ad when it has
// counted enough and the last ad is long enough ago.
#pragma once

#include <vector>

#include "apps/ads/placements.h"
#include "platform/core/run.h"
#include "platform/scene/component.h"

namespace clamber::apps {

struct InterAds {
  AdsEvent adsEvent = AdsEvent::AfterWin;
  int eventsNeed = 1;
  int eventsDone = 0;  ///< Since the rule last showed an ad.

  /// Shows the rule's interstitial if the spacing allows and there is one.
  [[nodiscard]] bool Show() const;
};

class AdsManager final : public Component {
 public:
  struct Config {
    bool debugMode = false;     ///< Log how long the ads take to get ready.
    bool forceLoadAds = false;  ///< Keep asking for ads until both kinds are ready.
    /// The counts are saved by position, so add new rules at the end.
    std::vector<InterAds> interAds;
  } config;

  /// The least real time between two interstitials of the rules, in seconds.
  static inline float showInterval = 0;

  void AdsEventDone(AdsEvent adsEvent);

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine CheckADSReadyRoutine();
  void LogReadiness(std::string_view what) const;

  static inline const ResetEachRun kReset{showInterval};

  double _startTime = 0;
};

}  // namespace clamber::apps
