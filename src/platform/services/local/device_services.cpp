/*
 * Registers local analytics and ads with Services, along with a browser and a vibration motor
 * built on SDL. A link that does not open is only logged, and without a haptic device a vibration
 * does nothing; neither reaches the caller as an error.
 */
#include "platform/services/local/device_services.h"

#include <array>

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/core/services.h"
#include "platform/services/local/local_ads.h"
#include "platform/services/local/local_analytics.h"
#include "platform/services/url_opener.h"
#include "platform/services/vibrator.h"

namespace clamber {
namespace {

class Browser final : public IUrlOpener {
 public:
  void Open(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
  }
};

/// The first haptic device, looked for at the first vibration.
class HapticMotor final : public IVibrator {
 public:
  ~HapticMotor() override {
    // The window takes all of SDL down with it if it goes first.
    if (SDL_WasInit(SDL_INIT_HAPTIC) == 0) return;
    // The device has to be closed before the subsystem it belongs to.
    if (_device != nullptr) SDL_HapticClose(_device);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  void Vibrate(VibrationPattern pattern) override {
    // The flag is set before the search, so a failed one is not repeated at each vibration.
    if (!std::exchange(_searched, true)) Search();
    if (_device == nullptr) return;
    // The table must keep the order of the enum; its first entry runs at full strength for 400 ms.
    const Rumble& rumble = kRumbles.at(static_cast<std::size_t>(pattern));
    SDL_HapticRumblePlay(_device, rumble.strength, rumble.milliseconds);
  }

 private:
  struct Rumble {
    float strength;
    Uint32 milliseconds;
  };
  /// By VibrationPattern.
  static constexpr std::array<Rumble, 4> kRumbles{{{1, 400}, {0.5F, 30}, {0.9F, 60}, {0.7F, 180}}};

  void Search() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0) return;
    _device = SDL_HapticOpen(0);
    if (_device != nullptr && SDL_HapticRumbleInit(_device) != 0) {
      // A device that cannot rumble counts as none, so Vibrate returns early from then on.
      SDL_HapticClose(std::exchange(_device, nullptr));
    }
  }

  bool _searched = false;
  SDL_Haptic* _device = nullptr;
};

}  // namespace

void ProvideDeviceServices() {
  ProvideLocalAnalytics();
  Services::Provide<IAdMediation, LocalAds>();
  Services::Provide<IUrlOpener, Browser>();
  Services::Provide<IVibrator, HapticMotor>();
}

}  // namespace clamber
