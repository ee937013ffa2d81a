// One product of a store panel, with a look for each state. All of its looks start inactive.
#pragma once

#include "engine/store/product.h"
#include "platform/core/event.h"
#include "platform/scene/game_object.h"

namespace clamber {

class ProductSO;
class StoreViewPanel;

class ProductView final : public Component {
 public:
  struct Config {
    Ref<GameObject> selected;
    Ref<GameObject> locked;      ///< For sale.
    Ref<GameObject> unselected;  ///< Bought.
    Ref<GameObject> hover;
  } config;

  /// The product has to be a ProductSO.
  void Initialize(StoreViewPanel& storePanel, IProduct& product);

  [[nodiscard]] int productId() const;
  [[nodiscard]] ProductStatue statue() const { return _statue; }

  void UpdateStatue(ProductStatue statue);
  void SetHover(bool hover) const { config.hover->SetActive(hover); }
  /// For its button.
  void MakeSelect();

 private:
  Ref<StoreViewPanel> _storePanel;
  Ref<ProductSO> _product;
  Ref<GameObject> _currentObject;
  ProductStatue _statue = ProductStatue::Non;
  Subscription _stateChanged;
};

}  // namespace clamber
