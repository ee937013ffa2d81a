/*
 * Checks that FirebaseEvents waits for a dependency check and that FacebookApp passes the tracking
 * choice on. SlowMobileAnalytics holds the callback of the check, so a test decides when, on which
 * thread and in which run it is answered. The tracking tests read the switches back from the
 * services journal in the order they were sent.
 */
#include <thread>

#include "apps/analytics/facebook_app.h"
#include "apps/analytics/firebase_events.h"
#include "platform/core/services.h"
#include "platform/services/mobile_analytics.h"
#include "support/app_test.h"

namespace clamber::apps {
namespace {

using testing::ElementsAre;

/// Its dependency check finishes when the test says so.
struct SlowMobileAnalytics final : IMobileAnalytics {
  void CheckDependencies(std::function<void(bool)> onChecked) override {
    // Nothing is answered here; the check stays open until a test calls finish.
    finish = std::move(onChecked);
  }
  void LogEvent(std::string_view name, const EventParams&) override { logged.emplace_back(name); }

  std::function<void(bool)> finish;
  std::vector<std::string> logged;
};

class IntegrationsTest : public AppTest {
 protected:
  static SlowMobileAnalytics& StartSlowCheck() {
    // Provided before Initialize, because Initialize starts the check on the service it finds.
    auto& sdk = Services::Provide<IMobileAnalytics, SlowMobileAnalytics>();
    FirebaseEvents::Initialize();
    return sdk;
  }

  std::vector<int> CollectionSwitches() const {
    std::vector<int> switches;
    for (const EventParams& params : services.EventsNamed("advertiser_id_collection")) {
      // The switch is sent as an int, so std::get<int> is needed: 1 allows collection and 0
      // refuses it.
      switches.push_back(std::get<int>(params.at(0).value));
    }
    return switches;
  }
};

TEST_F(IntegrationsTest, MobileEventsPassOnlyAfterASuccessfulCheck) {
  for (const bool available : {true, false}) {
    SlowMobileAnalytics& sdk = StartSlowCheck();
    FirebaseEvents::LogEvent("early");
    // The answer arrives on another thread, and join makes sure it has been handled before "late"
    // is logged. "early" is dropped and not kept for later, so a successful check leaves one event
    // and a failed one leaves none.
    std::thread(sdk.finish, available).join();
    FirebaseEvents::LogEvent("late", "value", 1);
    EXPECT_EQ(sdk.logged, std::vector<std::string>(available ? 1 : 0, "late"));
    Restart();
  }
}

TEST_F(IntegrationsTest, ACheckThatOutlastsItsRunTouchesNoOther) {
  // Taken as a copy, because it is called after the restart has ended the run that owns the
  // service.
  const auto finish = StartSlowCheck().finish;
  Restart();
  finish(true);
  EXPECT_FALSE(FirebaseEvents::isInited());
}

TEST_F(IntegrationsTest, TheTrackingChoiceIsPassedOnAsItWasMade) {
  const FacebookApp social;
  EXPECT_EQ(services.EventsNamed("fb_mobile_activate_app").size(), 1);
  EXPECT_FALSE(FacebookApp::isTrackingEnable());
  FacebookApp::SetTrackingEnable(false);
  FacebookApp::SetTrackingEnable(true);
  EXPECT_TRUE(FacebookApp::isTrackingEnable());
  // The first 1 comes from the activation, while isTrackingEnable() still returns false; 0 and 1
  // are the two choices made after it.
  EXPECT_THAT(CollectionSwitches(), ElementsAre(1, 0, 1));
}

TEST_F(IntegrationsTest, ActivationKeepsAnEarlierRefusalOfTracking) {
  FacebookApp::SetTrackingEnable(false);
  const FacebookApp social;
  // Activation sends no 1 of its own once a choice has been made, so the refusal stays the last
  // word.
  EXPECT_THAT(CollectionSwitches(), ElementsAre(0));
}

}  // namespace
}  // namespace clamber::apps
