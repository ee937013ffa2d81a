/*
 * Opens and closes the settings and flips three switches, each drawn as a pair of buttons for on
 * and off. A tap runs the switch's handler, which changes the setting object and then redraws the
 * pair from the state it reads back. The setting objects hold the state; this view keeps only
 * whether it is open.
 */
#include "shell/panels/settings_view.h"

#include "apps/vibration/vibration_provider.h"
#include "common/player_data.h"
#include "engine/settings/senser_info.h"
#include "platform/scene/game_object.h"
#include "platform/services/url_opener.h"
#include "platform/ui/button.h"

namespace clamber {
namespace {

// Just one button of a pair is active at a time, the one that names the present state.
void ShowPair(const Button& on, const Button& off, bool enable) {
  on.gameObject().SetActive(enable);
  off.gameObject().SetActive(!enable);
}

}  // namespace

void SettingsView::OnStart() {
  Bind(*config.audioOn, *config.audioOff, &SettingsView::SwitchAudio);
  Bind(*config.vibrateOn, *config.vibrateOff, &SettingsView::SwitchVibrate);
  Bind(*config.joyFixedOn, *config.joyFixedOff, &SettingsView::SwitchJoystick);
}

void SettingsView::Bind(Button& on, Button& off, void (SettingsView::*handler)()) {
  // Both buttons get the same handler because it toggles: whichever of the two is visible, a tap
  // flips the setting.
  for (Button* button : {&on, &off}) {
    button->onClick.Listen(*this, [this, handler] { (this->*handler)(); });
  }
}

void SettingsView::Show() {
  SetOpen(true);
  // Read anew at each opening, so the pairs also match a change made while the panel was closed.
  OnSwitchedAudio(config.audioInfo->isEnable());
  OnSwitchedVibrate(config.vibrationInfo->isEnable());
  OnSwitchedJoystick(config.joystickInfo->isEnable());
}

void SettingsView::Hide() { SetOpen(false); }

void SettingsView::SwitchPanel() {
  if (_isVisible) {
    Hide();
  } else {
    Show();
  }
}

void SettingsView::SetOpen(bool open) {
  _isVisible = open;
  // The head and the panel take turns, so one of them is left to tap.
  config.settingHead->SetActive(!open);
  config.settingPanel->SetActive(open);
}

void SettingsView::SwitchAudio() {
  config.audioInfo->SwitchEnable();
  OnSwitchedAudio(config.audioInfo->isEnable());
}

void SettingsView::SwitchVibrate() {
  config.vibrationInfo->SwitchEnable();
  const bool enable = config.vibrationInfo->isEnable();
  // Asked for only after the switch has been turned on, as a sample of what it does; turning it
  // off stays still.
  if (enable) PlayerData::vibrationProvider->Vibrate(VibrationPattern::Pop);
  OnSwitchedVibrate(enable);
}

void SettingsView::SwitchJoystick() {
  config.joystickInfo->SwitchEnable();
  OnSwitchedJoystick(config.joystickInfo->isEnable());
}

void SettingsView::OnSwitchedAudio(bool enable) const {
  ShowPair(*config.audioOn, *config.audioOff, enable);
}

void SettingsView::OnSwitchedVibrate(bool enable) const {
  ShowPair(*config.vibrateOn, *config.vibrateOff, enable);
}

void SettingsView::OnSwitchedJoystick(bool enable) const {
  ShowPair(*config.joyFixedOn, *config.joyFixedOff, enable);
}

void SettingsView::OpenURL(std::string_view url) { OpenUrl(url); }

}  // namespace clamber
