/*
 * Settles consent before the attribution prefab is instantiated. The ad service's report goes
 * straight to Hide() if consent does not apply or was accepted before; otherwise the panel opens
 * and its accept button does the rest. Hide() starts tracking as well as closing the panel, so
 * both ways end with the finished flag set.
 */
#include "apps/startup/privacy_canvas.h"

#include "common/ui/blob_button.h"
#include "platform/core/services.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/url_opener.h"

namespace clamber::apps {
namespace {

constexpr int kAccepted = 1;
constexpr float kTrackingDelay = 0.5F;

}  // namespace

void PrivacyCanvas::OnInitApplovin(const AdSdkConfiguration& configuration) {
  if (configuration.consentDialogState == ConsentDialogState::DoesNotApply) {
    // Stored as if accepted, so that the one check below serves both cases.
    _isAccepted.SetValue(kAccepted);
  }
  if (_isAccepted.value() == kAccepted) {
    Hide();
  } else {
    ShowGDPR();
  }
}

void PrivacyCanvas::ShowGDPR() {
  // A repeated report must not add a second set of listeners to the buttons.
  if (std::exchange(_isShowed, true)) return;
  config.contents->SetActive(true);

  const auto openPolicy = [this] { OpenUrl(config.privacyPolicyUrl); };
  config.privacy->onClick.Listen(*this, openPolicy);
  config.termsAndConditions->onClick.Listen(*this, openPolicy);
  config.accept->onClick.Listen(*this, [this] {
    Services::Get<IAdMediation>().SetHasUserConsent(true);
    _isAccepted.SetValue(kAccepted);
    Hide();
  });
}

void PrivacyCanvas::Hide() {
  InitTracking();
  config.contents->SetActive(false);
}

void PrivacyCanvas::InitTracking() {
  Instantiate(config.appsFlyerPrefab);
  _isFinished = true;
}

Routine PrivacyCanvas::WaitAndInitTracking() {
  co_await Seconds(kTrackingDelay);
  InitTracking();
}

}  // namespace clamber::apps
