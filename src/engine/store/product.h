// What a Store sells. The store keeps the record; a product is told of each change and has a say in
// whether it may be bought or selected.
#pragma once

#include "platform/assets/assets.h"
#include "platform/core/ref.h"

namespace clamber {

class IStore;

enum class ProductStatue { Non = -1, Selected, Bought, ForBuy };

class IProduct {
 public:
  virtual ~IProduct() = default;

  virtual void Initialize(Ref<IStore> store, int id) = 0;
  [[nodiscard]] virtual bool AllowReward() const = 0;
  [[nodiscard]] virtual bool AllowSelect() const = 0;

  // Each answers whether it changed anything.
  virtual bool Reward() = 0;
  virtual bool Selected() = 0;
  virtual bool Deselect() = 0;
  /// Takes its state from the store again.
  virtual bool UpdateState() = 0;
};

class Product : public DataAsset, public IProduct {};

class IProductUpdated {
 public:
  virtual ~IProductUpdated() = default;
  virtual void OnProductUpdated(IProduct& product, ProductStatue statue) = 0;
};

}  // namespace clamber
