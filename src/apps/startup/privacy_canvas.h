// The consent screen. It asks once an installation, and only where consent applies. It is finished
// when consent is settled, which is also when the attribution service may start.
#pragma once

#include <string>

#include "engine/saving/field_key.h"
#include "platform/scene/scene.h"

namespace clamber {
class BlobButton;
struct AdSdkConfiguration;
}  // namespace clamber

namespace clamber::apps {

class PrivacyCanvas final : public Component {
 public:
  struct Config {
    Ref<GameObject> contents;  ///< The panel, inactive to begin with.
    Ref<BlobButton> privacy;
    Ref<BlobButton> termsAndConditions;
    Ref<BlobButton> accept;
    Template appsFlyerPrefab;      ///< Starts the attribution service.
    std::string privacyPolicyUrl;  ///< Both links lead there.
  } config;

  /// For the ad service's report that it is initialised.
  void OnInitApplovin(const AdSdkConfiguration& configuration);

  [[nodiscard]] bool isFinished() const { return _isFinished; }

  Routine WaitAndInitTracking();

 private:
  void ShowGDPR();
  void Hide();
  void InitTracking();

  FieldKey<int> _isAccepted{"SDK", "Is Accepted"};
  bool _isShowed = false;
  bool _isFinished = false;
};

}  // namespace clamber::apps
