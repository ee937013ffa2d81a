// The menu's settings: three saved switches, each shown as whichever of two buttons matches it.
#pragma once

#include <string_view>

#include "engine/canvas/game_canvas.h"

namespace clamber {

class Button;
class SenserInfo;

class SettingsView final : public Component, public IPanel {
 public:
  struct Switch {
    Ref<Button> on;
    Ref<Button> off;
    Ref<SenserInfo> info;
  };

  struct Config {
    Ref<GameObject> settingPanel;
    Ref<GameObject> settingHead;  ///< Shown while the settings are closed.
    Switch audio;
    Switch vibrate;
    Switch joyFixed;
  } config;

  [[nodiscard]] bool isVisible() const override { return _isVisible; }
  void Show() override;
  void Hide() override;
  void SwitchPanel();

  void SwitchAudio();
  /// Vibrates if that turns it on.
  void SwitchVibrate();
  void SwitchJoystick();

  static void OpenURL(std::string_view url);

 private:
  void OnStart() override;

  void Bind(const Switch& pair, void (SettingsView::*handler)());
  void SetOpen(bool open);

  bool _isVisible = false;
};

}  // namespace clamber
