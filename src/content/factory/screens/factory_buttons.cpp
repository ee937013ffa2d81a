/*
 * Gives the kit's springy buttons a disabled state. A plain Button on the same object holds the
 * flag, and DisabledLook copies it to the spring and the colours late in each frame, so callers
 * set only the plain Button. AddRewardButton builds on that and adds an animator which swaps the
 * icon for a spinner.
 */
#include "content/factory/screens/factory_buttons.h"

#include "factory/ads/reward_button.h"
#include "platform/animation/animator.h"
#include "platform/ui/button.h"

namespace clamber {
namespace {

constexpr float kSpinnerSpeed = 360;  ///< Degrees a second.

class DisabledLook final : public Component {
 public:
  struct Config {
    Ref<Button> button;
    Ref<BlobButton> spring;
    Color color;
  } config;

 private:
  void OnLateUpdate() override {
    const bool interactable = config.button->interactable();
    // The spring's flag doubles as the memory of the last look, so the recolouring runs only on a
    // change. Anything else that sets the flag is overruled here.
    if (config.spring->config.enableInputs == interactable) return;
    config.spring->config.enableInputs = interactable;
    SetButtonColor(gameObject(), interactable ? config.color : theme::kGrey.Lighter(0.25F));
    // Read back after SetButtonColor, so that the labels' outlines get the new shade.
    const Color side = gameObject().Get<Image>().color();
    gameObject().ForEachInChildren<Label>(
        [side](Label& label) { label.config.outlineColor = side; });
  }
};

}  // namespace

Button& MakeSwitchable(BlobButton& button, Color color) {
  auto& plain = button.gameObject().Add<Button>();
  button.gameObject().Add<DisabledLook>({.button = plain, .spring = button, .color = color});
  return plain;
}

meta::RewardButton& AddRewardButton(GameObject& parent, std::string name, const Layout& layout,
                                    std::string text) {
  BlobButton& button =
      AddButton(parent, std::move(name), layout, {.icon = Icon::Video, .text = std::move(text)});
  GameObject& object = button.gameObject();

  const Ref<GameObject> icon = object.FindChild("icon");
  // Takes the icon's parent and rectangle, so that the two swap in place.
  const Ref<GameObject> spinner =
      AddImage(*icon->parent(), "spinner", icon->Get<RectTransform>().config,
               {.radius = kRound,
                .border = 5,
                .borderColor = kWhite,
                .hollow = true,
                .fillMethod = FillMethod::Radial,
                .fillAmount = 0.75F})
          .gameObject();
  // Scale 0 is the spinner's rest. The ready state has no pose, so the spinner stays hidden and
  // the icon full size there.
  spinner->SetLocalScale(0);
  const auto spin = [icon, spinner](const Animator&, float time) {
    icon->SetLocalScale(0);
    spinner->SetLocalScale(0.85F);
    spinner->SetLocalRotation(Euler(0, 0, -kSpinnerSpeed * time));
  };
  auto& animator = object.Add<Animator>(
      {.parts = {icon, spinner},
       .states = {{"ready"}, {"loading", spin}},
       .transitions = {
           {.to = "loading", .when = OnBool(meta::RewardButton::kRewardLoading)},
           {.to = "ready", .when = OnBool(meta::RewardButton::kRewardLoading, false)}}});
  return object.Add<meta::RewardButton>(
      {.button = MakeSwitchable(button, theme::kGreen), .animator = animator});
}

}  // namespace clamber
