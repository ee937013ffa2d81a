// The menu's settings: three saved switches, each shown as whichever of two buttons matches it.
#pragma once

#include <string_view>

#include "engine/canvas/game_canvas.h"

namespace clamber {

class Button;
class SenserInfo;

class SettingsView final : public Component, public IPanel {
 public:
  struct Config {
    Ref<GameObject> settingPanel;
    Ref<GameObject> settingHead;  ///< Shown while the settings are closed.
    Ref<Button> audioOn;
    Ref<Button> audioOff;
    Ref<Button> vibrateOn;
    Ref<Button> vibrateOff;
    Ref<Button> joyFixedOn;
    Ref<Button> joyFixedOff;
    Ref<SenserInfo> audioInfo;
    Ref<SenserInfo> vibrationInfo;
    Ref<SenserInfo> joystickInfo;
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

  void Bind(Button& on, Button& off, void (SettingsView::*handler)());
  void SetOpen(bool open);
  void OnSwitchedAudio(bool enable) const;
  void OnSwitchedVibrate(bool enable) const;
  void OnSwitchedJoystick(bool enable) const;

  bool _isVisible = false;
};

}  // namespace clamber
