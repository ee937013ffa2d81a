/*
 * Shows the one look that fits the product's state. Initialize draws the current state itself,
 * because the event reports only later changes; from then on the subscription drives UpdateStatue.
 */
#include "shell/store/product_view.h"

#include "shell/store/product_so.h"
#include "shell/store/store_view_panel.h"

namespace clamber {

void ProductView::Initialize(StoreViewPanel& storePanel, IProduct& product) {
  _storePanel = storePanel;
  // Throws std::bad_cast for any other kind of product.
  _product = dynamic_cast<ProductSO&>(product);
  UpdateStatue(_product->state());
  _stateChanged = _product->handleStateChanged.Subscribe(
      *this, [this](ProductStatue statue) { UpdateStatue(statue); });
}

int ProductView::productId() const { return _product->id(); }

void ProductView::UpdateStatue(ProductStatue statue) {
  if (statue == _statue) return;
  _statue = statue;
  // Non has no look of its own, so the previous one stays up.
  if (statue == ProductStatue::Non) return;
  if (_currentObject) _currentObject->SetActive(false);
  if (statue == ProductStatue::Selected) _currentObject = config.selected;
  if (statue == ProductStatue::Bought) _currentObject = config.unselected;
  if (statue == ProductStatue::ForBuy) _currentObject = config.locked;
  _currentObject->SetActive(true);
}

void ProductView::MakeSelect() { _storePanel->SelectProduct(productId()); }

}  // namespace clamber
