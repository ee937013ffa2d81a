#include "factory/stats/upgrade_panel.h"

#include "factory/money/currencies.h"
#include "factory/stats/meta_data.h"
#include "factory/stats/upgrade_element.h"
#include "platform/ui/button.h"

namespace clamber::meta {

void UpgradePanel::Construct(Container& container) {
  _metaData = container.Get<MetaData>();
  _currencyData = FindCurrency(container, CurrencyType::Money);
}

void UpgradePanel::Show() {
  Panel::Show();
  onShowed.Invoke();
}

// Not on the first frame, which would come after the panel has been drawn once without its rows.
void UpgradePanel::OnCreate() {
  for (const auto& button : config.closeButtons) button->onClick.Listen(*this, [this] { Hide(); });
  for (const StatType type : kStatTypes) {
    GameObject& row = Instantiate(config.element, *config.elementHolder);
    row.Get<UpgradeElement>().Init(*_metaData, type, *_currencyData);
  }
}

}  // namespace clamber::meta
