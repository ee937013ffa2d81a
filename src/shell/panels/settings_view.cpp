#include "shell/panels/settings_view.h"

#include "apps/vibration/vibration_provider.h"
#include "common/player_data.h"
#include "engine/settings/senser_info.h"
#include "platform/scene/game_object.h"
#include "platform/services/url_opener.h"
#include "platform/ui/button.h"

namespace clamber {
namespace {

void Refresh(const SettingsView::Switch& pair) {
  pair.on->gameObject().SetActive(pair.info->isEnable());
  pair.off->gameObject().SetActive(!pair.info->isEnable());
}

void Toggle(const SettingsView::Switch& pair) {
  pair.info->SwitchEnable();
  Refresh(pair);
}

}  // namespace

void SettingsView::OnStart() {
  Bind(config.audio, &SettingsView::SwitchAudio);
  Bind(config.vibrate, &SettingsView::SwitchVibrate);
  Bind(config.joyFixed, &SettingsView::SwitchJoystick);
}

void SettingsView::Bind(const Switch& pair, void (SettingsView::*handler)()) {
  for (const Ref<Button>& button : {pair.on, pair.off}) {
    button->onClick.Listen(*this, [this, handler] { (this->*handler)(); });
  }
}

void SettingsView::Show() {
  SetOpen(true);
  for (const Switch& pair : {config.audio, config.vibrate, config.joyFixed}) Refresh(pair);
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
  config.settingHead->SetActive(!open);
  config.settingPanel->SetActive(open);
}

void SettingsView::SwitchAudio() { Toggle(config.audio); }

void SettingsView::SwitchVibrate() {
  Toggle(config.vibrate);
  if (config.vibrate.info->isEnable())
    PlayerData::vibrationProvider->Vibrate(VibrationPattern::Pop);
}

void SettingsView::SwitchJoystick() { Toggle(config.joyFixed); }

void SettingsView::OpenURL(std::string_view url) { OpenUrl(url); }

}  // namespace clamber
