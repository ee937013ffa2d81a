/*
 * Brings the social-network service up if it is not yet running, then reports the launch and
 * applies the tracking choice.
 */
#include "apps/analytics/facebook_app.h"

#include "platform/core/services.h"
#include "platform/services/social_network.h"

namespace clamber::apps {

FacebookApp::FacebookApp() {
  auto& sdk = Services::Get<ISocialNetwork>();
  if (sdk.isInitialized()) {
    CallEvents();
  } else {
    sdk.Initialize(CallEvents);
  }
}

void FacebookApp::SetTrackingEnable(bool enable) {
  _isTrackingEnable = enable;
  // Until CallEvents has run, the choice is only stored.
  if (_isInited) Services::Get<ISocialNetwork>().SetAdvertiserIdCollection(enable);
}

void FacebookApp::CallEvents() {
  auto& sdk = Services::Get<ISocialNetwork>();
  sdk.ActivateApp();
  sdk.LogAppEvent("fb_mobile_activate_app");
  // An unset choice counts as true here, while isTrackingEnable() reads the same state as false.
  sdk.SetAdvertiserIdCollection(_isTrackingEnable.value_or(true));
  _isInited = true;
}

}  // namespace clamber::apps
