#include "content/factory/screens/factory_buttons.h"
#include "content/factory/screens/factory_screens.h"
#include "factory/ads/reward_button.h"
#include "factory/buildings/build_button.h"
#include "factory/money/money_display.h"
#include "factory/money/screen_particles.h"
#include "factory/triggers/exit.h"
#include "platform/ui/button.h"

namespace clamber {
namespace {

template <class Display>
Display& AddDisplay(GameObject& canvas, std::string name, int slot, CurrencyType currency) {
  Label& text = AddCounter(canvas, std::move(name), CounterSlot(slot), {});
  GameObject& counter = *text.gameObject().parent();
  return counter.Add<Display>(
      {.text = text, .icon = counter.FindChild("icon")->Get<Image>(), .currencyType = currency});
}

}  // namespace

std::vector<Ref<meta::CurrencyDisplay>> AddCurrencyDisplays(GameObject& canvas) {
  auto& dolls = AddDisplay<meta::CurrencyDisplay>(canvas, "dolls", 1, CurrencyType::Doll);
  auto& money = AddDisplay<meta::MoneyDisplay>(canvas, "money", 0, CurrencyType::Money);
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
  constexpr Vec2 kSize{340, 96};
  GameObject& panel =
      AddWidget(canvas, "Build panel", Anchored(anchor::kBottom, {0, kBuildPanelHeight}, kSize));

  const PriceButton paid = AddPriceButton(panel, "build", Centered(kSize), "Build", {});
  auto& video = AddRewardButton(panel, "build-video", Centered(kSize), "Build free");
  paid.button.config.jumpOnEnable = true;
  video.gameObject().Get<BlobButton>().config.jumpOnEnable = true;

  return panel.Add<meta::BuildButton>({.button = MakeSwitchable(paid.button, theme::kYellow),
                                       .rewardButton = video,
                                       .currencyIcon = paid.currency,
                                       .costText = paid.price});
}

}  // namespace clamber
