/*
 * Shows one store page at a time: ShowStore hides the current page before it shows another, and
 * `_currentPanelView` is null while none is up. OnStart hands each page its index, which the
 * page's header button passes back to ShowStore.
 */
#include "shell/store/market_view_panel.h"

#include "shell/store/store_view_panel.h"

namespace clamber {

void MarketViewPanel::OnStart() {
  int id = 0;
  for (const Ref<StoreViewPanel>& panel : config.storesPanels) panel->Initialize(*this, id++);
}

void MarketViewPanel::Show() {
  _isVisible = true;
  config.myPanel->SetActive(true);
  ShowStore(config.indexDefaultPanel);
}

void MarketViewPanel::Hide() {
  _isVisible = false;
  config.myPanel->SetActive(false);
  HideStore();
}

void MarketViewPanel::ShowStore(int idPanel) {
  HideStore();
  _currentPanelView = config.storesPanels.at(idPanel);
  _currentPanelView->Show();
}

void MarketViewPanel::HideStore() {
  if (_currentPanelView) std::exchange(_currentPanelView, nullptr)->Hide();
}

void MarketViewPanel::OnClickRandomBuy() {
  if (_currentPanelView) _currentPanelView->RandomBuyProduct();
}

}  // namespace clamber
