// How a game asks for each kind of ad and sends events of its own. Every method is for a button.
#pragma once

#include <string_view>

#include "apps/ads/ads_facade.h"
#include "apps/analytics/events_logger.h"
#include "examples/examples.h"
#include "platform/scene/scene.h"
#include "platform/ui/input_field.h"

namespace clamber::examples {

class ExampleScript final : public Component {
 public:
  struct Config {
    Ref<InputField> inputField;
  } config;

  void ShowRewardedVideo() {
    apps::ADSManager::ShowRewardedVideo("Coins3X", *this, [this] { OnCompletedRewardedVideo(); });
  }
  void OnCompletedRewardedVideo() { config.inputField->SetText("OnCompletedRewardedVideo"); }

  void ShowInterstitial() { apps::ADSManager::ShowInterstitial("OnFinished"); }
  void ShowBanner() { apps::ADSManager::DisplayBanner(); }
  void HideBanner() { apps::ADSManager::HideBanner(); }

  /// Named by what has been typed.
  void SendEvent() { apps::EventsLogger::CustomEvent(config.inputField->text(), 1); }
  static void SendEvent(std::string_view eventName) {
    apps::EventsLogger::ProgressEvent(apps::ProgressionStatus::Complete, eventName, 1);
  }

  static void LoadScene(int index) { Scenes::Load(kScenes.at(index)); }
};

/// The least that a component can be: a place to start your own.
class ScriptExample final : public Component {};

}  // namespace clamber::examples
