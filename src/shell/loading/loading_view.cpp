/*
 * Starts the integrations, then asks the consent screen once a frame whether it has finished, and
 * loads the main scene when it has.
 */
#include "shell/loading/loading_view.h"

#include "apps/startup/apps_integration.h"
#include "apps/startup/privacy_canvas.h"
#include "common/game_scenes.h"
#include "platform/core/services.h"
#include "platform/services/ad_mediation.h"

namespace clamber {

void LoadingView::OnEnable() {
  // Subscribed ahead of Initialize, so that an event raised during that call still reaches the
  // consent screen.
  _adsInitialized = Services::Get<IAdMediation>().onInitialized.Subscribe(
      *this, [this](const auto& sdk) { config.privacyCanvas->OnInitApplovin(sdk); });
  apps::AppsIntegration::Initialize();
  // With no ad service to say whether consent applies, assume that it does.
  if (!apps::AppsIntegration::hasAdService()) {
    config.privacyCanvas->OnInitApplovin({.consentDialogState = ConsentDialogState::Applies});
  }
  StartRoutine(WaitAndLoad());
}

Routine LoadingView::WaitAndLoad() {
  while (!config.privacyCanvas->isFinished()) co_await NextFrame();
  GameScenes::LoadMainScene();
}

}  // namespace clamber
