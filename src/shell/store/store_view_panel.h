// One page of the market: a view of each product of the first registered store, and a random
// purchase whose highlight hops between the products for sale before it settles.
#pragma once

#include <vector>

#include "engine/canvas/game_canvas.h"
#include "platform/scene/scene.h"

namespace clamber {

class Button;
class IStore;
class MarketViewPanel;
class ProductView;

class StoreViewPanel final : public Component, public IPanel {
 public:
  using Views = std::vector<Ref<ProductView>>;

  struct Config {
    Ref<GameObject> contents;  ///< The parent of the views: what is shown and hidden.
    Ref<Button> headerButton;
    Template productViewPrefab;
    int randomSteps = 7;       ///< Hops after the first.
    float updateEvery = 0.5F;  ///< Seconds.
  } config;

  /// Makes the views and hides the page. `id` is its index in the market.
  void Initialize(MarketViewPanel& marketView, int id);

  [[nodiscard]] bool isVisible() const override { return _isVisible; }
  void Show() override { SetVisible(true); }
  void Hide() override { SetVisible(false); }

  [[nodiscard]] bool isRandoming() const { return _randomBuy.running(); }
  /// Does nothing while one runs or if nothing is for sale. Closing the market calls it off.
  void RandomBuyProduct();
  [[nodiscard]] Views GetProductViewForBuy() const;

  /// Buys and selects it.
  void BuyProduct(const ProductView& view) const;
  void SelectProduct(int idProduct) const;

 private:
  void OnDisable() override;

  void SetVisible(bool visible);
  /// Moves the highlight to `view`, or with none takes it away.
  void MoveHover(Ref<ProductView> view);
  Routine WaitAndUpdateHover(Views products);

  Ref<IStore> _store;
  Views _productsView;
  Ref<ProductView> _productView;  ///< The highlighted one.
  RoutineHandle _randomBuy;
  bool _isVisible = false;
};

}  // namespace clamber
