// Starts the outside services as the settings ask, once a run; later calls do nothing.
#pragma once

#include "platform/scene/component.h"

namespace clamber::apps {

class AppsSettings;

class AppsIntegration {
 public:
  /// From the asset "AppsSettings".
  static void Initialize();
  static void Initialize(const AppsSettings* settings);
  /// The same, if the settings allow it.
  static void AutoInitialize();

  /// Whether the ad service was started, and so will report that it is initialised.
  static bool hasAdService();

  /// The saved no-ads switch. It leaves rewarded videos on, since the player chooses those.
  static bool ADSIsBaught();
  static void SetADSIsBaught(bool bought);
  /// Turns the switch on and takes the ads away. False if it was on already.
  static bool RemoveADS();
};

/// Put in the first scene, it runs the automatic start-up once that scene has loaded.
class AppsAutoInitializer final : public Component {
 private:
  void OnStart() override { AppsIntegration::AutoInitialize(); }
};

}  // namespace clamber::apps
