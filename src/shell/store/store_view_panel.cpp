/*
 * Builds one view per product and runs the random purchase. RandomBuyProduct collects the views
 * for sale and hands them to a routine that moves the highlight among them; whichever holds it
 * last is bought and selected. So `_productView` is both the highlight and the choice.
 */
#include "shell/store/store_view_panel.h"

#include "engine/injection/di_container.h"
#include "engine/store/store.h"
#include "platform/core/random.h"
#include "platform/ui/button.h"
#include "shell/store/market_view_panel.h"
#include "shell/store/product_view.h"

namespace clamber {

void StoreViewPanel::Initialize(MarketViewPanel& marketView, int id) {
  _store = DIContainer::AsSingleton(DIContainer::Bind<IStore>());
  for (int product = 0; product < _store->GetTotalProducts(); ++product) {
    auto& view = Instantiate(config.productViewPrefab, *config.contents).Get<ProductView>();
    view.Initialize(*this, *_store->GetProduct(product));
    _productsView.emplace_back(view);
  }
  // `id` is captured by value, since the listener outlives this call.
  config.headerButton->onClick.Listen(marketView, [&marketView, id] { marketView.ShowStore(id); });
  Hide();
}

void StoreViewPanel::OnDisable() {
  // Stopped before its last step, the routine buys nothing; the highlight it left is then cleared.
  _randomBuy.Stop();
  MoveHover(nullptr);
}

void StoreViewPanel::SetVisible(bool visible) {
  _isVisible = visible;
  config.contents->SetActive(visible);
}

StoreViewPanel::Views StoreViewPanel::GetProductViewForBuy() const {
  Views views = _productsView;
  std::erase_if(views, [](const auto& view) { return view->statue() != ProductStatue::ForBuy; });
  return views;
}

void StoreViewPanel::RandomBuyProduct() {
  Views candidates = GetProductViewForBuy();
  if (isRandoming() || candidates.empty()) return;
  _randomBuy = StartRoutine(WaitAndUpdateHover(std::move(candidates)));
}

Routine StoreViewPanel::WaitAndUpdateHover(Views products) {
  // Counts down to 0 inclusive, so 7 makes 8 hops. At 0.5 s each they run from 0.5 s to 4 s, and
  // the purchase follows at 4.5 s.
  for (int step = config.randomSteps; step >= 0; --step) {
    co_await Seconds(config.updateEvery);
    MoveHover(products[Random::Range(0, static_cast<int>(products.size()))]);
  }
  co_await Seconds(config.updateEvery);
  // Has to be read before MoveHover clears it.
  const Ref<ProductView> chosen = _productView;
  MoveHover(nullptr);
  if (chosen) BuyProduct(*chosen);
}

void StoreViewPanel::MoveHover(Ref<ProductView> view) {
  if (_productView) _productView->SetHover(false);
  _productView = view;
  if (view) view->SetHover(true);
}

void StoreViewPanel::BuyProduct(const ProductView& view) const {
  _store->BuyProduct(view.productId());
  SelectProduct(view.productId());
}

void StoreViewPanel::SelectProduct(int idProduct) const { _store->SelectProduct(idProduct); }

}  // namespace clamber
