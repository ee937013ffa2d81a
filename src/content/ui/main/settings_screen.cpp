/*
 * Builds the gear button and the settings dialog, and wires both to one SettingsView. Each setting
 * is drawn as two complete rows, one per state, and the view receives both together with the
 * matching GameData entry. The gear, the cross and the backdrop call the view directly, while the
 * row buttons are only handed over in its config.
 */
#include "content/ui/main/settings_screen.h"

#include "apps/startup/apps_settings.h"
#include "content/data/game_data.h"
#include "content/ui/buttons.h"
#include "engine/settings/senser_info.h"
#include "platform/ui/button.h"
#include "shell/panels/settings_view.h"

namespace clamber {
namespace {

using namespace theme;

// Becomes the dialog's y position. Offsets down from a top edge are negative here, so y grows
// upwards and the dialog sits 38 units higher than at zero.
constexpr float kClearOfThePrompt = 38;

// One look serves both rows of a setting; whatever differs between them follows from `on` alone.
struct RowLook {
  std::string name;  ///< Its buttons are this with "-on" and "-off".
  std::string text;
  Icon iconOn;
  Icon iconOff;
  float y;  ///< From the top edge of the dialog.
};

/// A setting in one of its two states. The whole row is the button.
Button& AddRow(GameObject& dialog, const RowLook& look, bool on) {
  // Both rows of a setting get the same rectangle, so swapping one for the other looks like a
  // single row that changes state.
  GameObject& row =
      AddImage(dialog, look.name + (on ? "-on" : "-off"),
               Anchored(anchor::kTop, {0, look.y}, {392, 76}), {.color = kWell, .radius = 24})
          .gameObject();
  AddSprite(row, Anchored(anchor::kLeft, {42, 0}, {42, 42}),
            on ? Sprite::Of(look.iconOn, kPurple) : Sprite::Of(look.iconOff, kGrey));
  // The insets clear both neighbours: the icon ends 42 + 42 / 2 = 63 units from the left, and the
  // track begins 62 + 92 / 2 = 108 from the right.
  AddLabel(row, "caption", Stretched(78, 0, 118, 0),
           {.text = look.text, .size = 27, .color = kInk, .align = anchor::kLeft});

  GameObject& track = AddImage(row, "track", Anchored(anchor::kRight, {-62, 0}, {92, 48}),
                               {.color = on ? kGreen : kGrey, .radius = kRound})
                          .gameObject();
  // One sign mirrors the switch: on puts the knob at x = 22 and the word at -20, off puts them at
  // -22 and 20. The knob's outer edge is at 22 + 19 = 41, inside the track's half width of 46.
  const float side = on ? 1 : -1;
  AddLabel(track, "state", Centered({36, 30}, {side * -20, 0}),
           {.text = on ? "ON" : "OFF", .size = 17});
  AddImage(
      track, "knob", Centered({38, 38}, {side * 22, 0}),
      {.radius = kRound, .shadow = {.color = kInk.WithAlpha(0.3F), .offset = {0, -2}, .blur = 3}});
  return row.Add<Button>();
}

}  // namespace

void AddSettings(GameObject& screen) {
  GameObject& root = AddWidget(screen, "settings-view");
  auto& view = root.Add<SettingsView>();
  BlobButton& head = AddCornerButton(root, "settings", Icon::Settings, kPurple);
  OnClick(head, view, &SettingsView::SwitchPanel);

  GameObject& panel = AddWidget(root, "settings-panel");
  // Only this inner panel is switched off. The root stays active, and with it the gear and the
  // view.
  panel.SetActive(false);
  // Capturing the reference by reference binds to the component itself, so the lambda outlives
  // this function but must not outlive the view.
  AddDimmer(panel, "settings-backdrop").Add<Button>().onClick.Listen(view, [&view] {
    view.Hide();
  });
  // In the gear's place, so that the same spot opens and closes.
  OnClick(AddCornerButton(panel, "settings", Icon::Close, kRed), view, &SettingsView::SwitchPanel);

  GameObject& dialog = AddDialog(panel, "Settings", {448, 400});
  dialog.Get<RectTransform>().config.position.y = kClearOfThePrompt;
  // The rows are 88 units apart and 76 high, which leaves gaps of 12. The last one ends at -280 -
  // 38 = -318, and the privacy button begins 14 lower, at -400 + 42 + 26 = -332.
  const RowLook sound{"sound", "Sound", Icon::SoundOn, Icon::SoundOff, -104};
  const RowLook vibration{"vibration", "Vibration", Icon::Vibration, Icon::VibrationOff, -192};
  const RowLook joystick{"joystick", "Fixed joystick", Icon::Joystick, Icon::Joystick, -280};
  // The config is replaced as a whole, so a field left out of this list falls back to its default.
  view.config = {.settingPanel = panel,
                 .settingHead = head.gameObject(),
                 .audioOn = AddRow(dialog, sound, true),
                 .audioOff = AddRow(dialog, sound, false),
                 .vibrateOn = AddRow(dialog, vibration, true),
                 .vibrateOff = AddRow(dialog, vibration, false),
                 .joyFixedOn = AddRow(dialog, joystick, true),
                 .joyFixedOff = AddRow(dialog, joystick, false),
                 .audioInfo = GameData::audio(),
                 .vibrationInfo = GameData::vibration(),
                 .joystickInfo = GameData::fixedJoystick()};
  // The address is looked up at the press and not while the screen is built, so a later change to
  // the settings still counts.
  AddTextButton(dialog, "privacy", Anchored(anchor::kBottom, {0, 42}, {260, 52}), "Privacy Policy",
                kBlue)
      .onClick.Listen(view,
                      [] { SettingsView::OpenURL(apps::AppsSettings::Get().privacyPolicyUrl); });
}

}  // namespace clamber
