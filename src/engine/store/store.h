// A saved catalogue of products, of which any may be owned and one selected. A product's id is its
// index. On the first run the first product is owned and selected.
#pragma once

#include <string_view>
#include <vector>

#include "engine/coins/coins_data.h"
#include "engine/injection/interface_event.h"
#include "engine/store/product.h"

namespace clamber {

class IStore {
 public:
  virtual ~IStore() = default;

  [[nodiscard]] virtual int GetTotalProducts() const = 0;
  /// -1 when there is none.
  [[nodiscard]] virtual int GetIDSelectedProduct() const = 0;

  // An unknown id is logged as an error by these.
  [[nodiscard]] virtual Ref<IProduct> GetProduct(int idProduct) const = 0;
  [[nodiscard]] virtual bool AllowSelect(int idProduct) const = 0;
  virtual bool SelectProduct(int idProduct) = 0;

  // And raises ArgumentOutOfRangeError from these.
  [[nodiscard]] virtual ProductStatue GetProductState(int idProduct) const = 0;
  [[nodiscard]] virtual bool AllowBuyProduct(int idProduct) const = 0;
  [[nodiscard]] virtual bool AllowRewardProduct(int idProduct) const = 0;
  virtual bool BuyProduct(int idProduct) = 0;
  /// Gives the product and selects it, or leaves nothing selected if it refuses that.
  virtual bool RewardProduct(int idProduct) = 0;

  /// The one change that is not saved by itself.
  virtual bool DeselectProduct() = 0;
};

struct StoreData {
  /// Existing saves have it under the name of the coin record.
  static constexpr std::string_view kTypeName = CoinsRecord::kTypeName;
  static constexpr std::string_view kKeyPrefix = "Store.";

  int idSelectedProduct = -1;
  std::vector<bool> isBoughtProducts;

  void Serialize(Archive& archive) {
    archive.Field("idSelectedProduct", idSelectedProduct);
    archive.Field("isBoughtProducts", isBoughtProducts);
  }
};

class Store : public SavedAsset<StoreData>, public IStore, public IDependency {
 public:
  struct Config {
    int idData = 0;
    std::vector<Ref<Product>> products;
  } config;

  InterfaceEvent<IProductUpdated> onProductUpdated;

  [[nodiscard]] int GetTotalProducts() const override;
  [[nodiscard]] int GetIDSelectedProduct() const override { return _data.idSelectedProduct; }
  [[nodiscard]] Ref<IProduct> GetProduct(int idProduct) const override;
  [[nodiscard]] ProductStatue GetProductState(int idProduct) const override;

  [[nodiscard]] bool AllowSelect(int idProduct) const override;
  [[nodiscard]] bool AllowBuyProduct(int idProduct) const override;
  [[nodiscard]] bool AllowRewardProduct(int idProduct) const override;

  bool SelectProduct(int idProduct) override;
  bool DeselectProduct() override;
  bool BuyProduct(int idProduct) override;
  bool RewardProduct(int idProduct) override;

  void RefreshProducts() const;

  /// Into the list of IStore.
  void Inject() override;

 private:
  void OnLoad() override;

  [[nodiscard]] bool HasProduct(int idProduct) const;
  [[nodiscard]] std::string OutOfRangeText(int idProduct) const;
  void RequireProduct(int idProduct) const;
  void Announce(IProduct& product, ProductStatue statue);
};

}  // namespace clamber
