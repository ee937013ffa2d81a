/*
 * Fills the factory's canvas with its counters, the exit button and the build panel, and moves
 * widgets beside the joystick when there is room. The builders make kit widgets first and then add
 * the game component that drives them, handing it references to their parts. BesideTheStick goes
 * on working after that, checking the screen's width in each late update.
 */
#include "content/factory/screens/factory_buttons.h"
#include "content/factory/screens/factory_screens.h"
#include "factory/ads/reward_button.h"
#include "factory/buildings/build_button.h"
#include "factory/money/money_display.h"
#include "factory/money/screen_particles.h"
#include "factory/triggers/exit.h"
#include "platform/core/environment.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace clamber {
namespace {

template <class Display>
Display& AddDisplay(GameObject& canvas, std::string name, int slot, CurrencyType currency) {
  Label& text = AddCounter(canvas, std::move(name), CounterSlot(slot), {});
  GameObject& counter = *text.gameObject().parent();
  return counter.Add<Display>(
      {.text = text, .icon = counter.FindChild("icon")->Get<Image>(), .currencyType = currency});
}

/// Where the ring rests, the panel stands beside it, its bottom edge level with the ring's middle.
constexpr Vec2 kBesideTheStick{kStickRing / 2 + 24 + kBuildPanelSize.x / 2,
                               kFactoryStickHeight + kBuildPanelSize.y / 2 - kBuildPanelHeight};

class BesideTheStick final : public Component {
 public:
  struct Config {
    std::vector<Ref<RectTransform>> widgets;
  } config;

 private:
  void OnStart() override {
    // Taken once, before any shift, as every later position is worked out from these.
    for (const Ref<RectTransform>& widget : config.widgets)
      _homes.push_back(widget->config.position);
  }

  void OnLateUpdate() override {
    // Pixels become canvas units: 1600 pixels at a scale of 2 give a half width of 400.
    const float halfWidth = static_cast<float>(Screen::size().x) / Canvas::screenScale() / 2;
    const bool beside = halfWidth >= kBesideTheStick.x + kBuildPanelSize.x / 2 + theme::kMargin;
    for (std::size_t i = 0; i < _homes.size(); ++i) {
      // Added to the home, not to the present position, or the widget would wander off frame by
      // frame. For the build panel the heights cancel out: its middle lands at 130 + 48 = 178, its
      // bottom edge at 130.
      config.widgets[i]->config.position = _homes[i] + (beside ? kBesideTheStick : Vec2());
    }
  }

  std::vector<Vec2> _homes;
};

}  // namespace

void PutBesideTheStick(std::vector<Ref<RectTransform>> widgets) {
  CreateObject("Build panel place").Add<BesideTheStick>({std::move(widgets)});
}

std::vector<Ref<meta::CurrencyDisplay>> AddCurrencyDisplays(GameObject& canvas) {
  auto& dolls = AddDisplay<meta::CurrencyDisplay>(canvas, "dolls", 1, CurrencyType::Doll);
  auto& money = AddDisplay<meta::MoneyDisplay>(canvas, "money", 0, CurrencyType::Money);
  // Set afterwards because the particles go on the icon that the display already holds.
  money.shower = {.moneyUIParticle = money.config.icon->gameObject().Add<meta::ScreenParticles>(
                      {.sprite = theme::MoneySprite()}),
                  .moneyPerParticle = 15,
                  .partcleSpawnInterval = 0.03F};
  return {dolls, money};
}

meta::ExitButton& AddExitButton(GameObject& canvas) {
  GameObject& button = AddCornerButton(canvas, "exit", Icon::ArrowBack).gameObject();
  return button.Add<meta::ExitButton>({.button = button.Add<Button>()});
}

meta::BuildButton& AddBuildPanel(GameObject& canvas) {
  GameObject& panel = AddWidget(canvas, "Build panel",
                                Anchored(anchor::kBottom, {0, kBuildPanelHeight}, kBuildPanelSize));

  // Both buttons fill the same rectangle, so one has to be hidden while the other is in use.
  const PriceButton paid = AddPriceButton(panel, "build", Centered(kBuildPanelSize), "Build", {});
  auto& video = AddRewardButton(panel, "build-video", Centered(kBuildPanelSize), "Build free");
  paid.button.config.jumpOnEnable = true;
  video.gameObject().Get<BlobButton>().config.jumpOnEnable = true;

  // Only the paid button is made switchable here; AddRewardButton has done so for the other.
  return panel.Add<meta::BuildButton>({.button = MakeSwitchable(paid.button, theme::kYellow),
                                       .rewardButton = video,
                                       .currencyIcon = paid.currency,
                                       .costText = paid.price});
}

}  // namespace clamber
