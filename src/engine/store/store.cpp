/*
 * Keeps a saved record of which products are owned and which one is selected, its ownership list
 * indexed like the configured products. Selecting and rewarding first pass their Allow check, then
 * change the record, tell the product and save. Buying goes through rewarding, and rewarding ends
 * by trying to select, so one purchase can announce both the old product and the new one.
 */
#include "engine/store/store.h"

#include "engine/injection/di_container.h"
#include "platform/core/log.h"

namespace clamber {

void Store::OnLoad() {
  const std::size_t count = config.products.size();
  // With three products the first-run record is {true, false, false} with id 0 selected. With
  // none, the list is empty and the selected id keeps its default of -1.
  StoreData firstRun{.isBoughtProducts = std::vector<bool>(count)};
  if (count > 0) {
    firstRun.idSelectedProduct = 0;
    firstRun.isBoughtProducts[0] = true;
  }
  LoadData(config.idData, firstRun);
  // A save made with fewer products gains entries marked not owned, so that each configured id can
  // index the list. A longer list is left as it is.
  if (_data.isBoughtProducts.size() < count) _data.isBoughtProducts.resize(count);
  for (int id = 0; id < GetTotalProducts(); ++id) config.products[id]->Initialize(this, id);
}

void Store::Inject() { DIContainer::Register<IStore>(this); }

int Store::GetTotalProducts() const { return static_cast<int>(config.products.size()); }

Ref<IProduct> Store::GetProduct(int idProduct) const {
  if (HasProduct(idProduct)) return config.products[idProduct];
  Log::Error("{}", OutOfRangeText(idProduct));
  return nullptr;
}

ProductStatue Store::GetProductState(int idProduct) const {
  RequireProduct(idProduct);
  // Tested before ownership, because a selected product is normally owned too and would otherwise
  // report Bought.
  if (idProduct == _data.idSelectedProduct) return ProductStatue::Selected;
  return _data.isBoughtProducts[idProduct] ? ProductStatue::Bought : ProductStatue::ForBuy;
}

bool Store::AllowSelect(int idProduct) const {
  const Ref<IProduct> product = GetProduct(idProduct);
  // The null test must come first: for an unknown id it stops the chain before the ownership list
  // is indexed.
  return product && _data.isBoughtProducts[idProduct] && idProduct != _data.idSelectedProduct &&
         product->AllowSelect();
}

bool Store::AllowBuyProduct(int idProduct) const {
  RequireProduct(idProduct);
  return true;
}

bool Store::AllowRewardProduct(int idProduct) const {
  RequireProduct(idProduct);
  return !_data.isBoughtProducts[idProduct] && config.products[idProduct]->AllowReward();
}

bool Store::SelectProduct(int idProduct) {
  if (!AllowSelect(idProduct)) return false;
  // Must run before the id changes, since it finds the old product through idSelectedProduct.
  DeselectProduct();
  _data.idSelectedProduct = idProduct;
  Product& product = *config.products[idProduct];
  product.Selected();
  Announce(product, ProductStatue::Selected);
  SaveData();
  return true;
}

bool Store::DeselectProduct() {
  // Also covers the -1 that stands for no selection.
  if (!HasProduct(_data.idSelectedProduct)) return false;
  Product& product = *config.products[_data.idSelectedProduct];
  product.Deselect();
  Announce(product, ProductStatue::Bought);
  _data.idSelectedProduct = -1;
  return true;
}

bool Store::BuyProduct(int idProduct) {
  return AllowBuyProduct(idProduct) && RewardProduct(idProduct);
}

bool Store::RewardProduct(int idProduct) {
  if (!AllowRewardProduct(idProduct)) return false;
  // The SelectProduct call below then finds nothing to deselect, so the old product is announced
  // once.
  DeselectProduct();
  // Ownership has to be recorded before SelectProduct, whose AllowSelect check requires it.
  _data.isBoughtProducts[idProduct] = true;
  config.products[idProduct]->Reward();
  // A successful selection has saved already. After a refusal this save stores the new ownership
  // and the cleared selection.
  if (!SelectProduct(idProduct)) SaveData();
  return true;
}

void Store::RefreshProducts() const {
  for (const Ref<Product>& product : config.products) product->UpdateState();
}

bool Store::HasProduct(int idProduct) const {
  return idProduct >= 0 && idProduct < GetTotalProducts();
}

std::string Store::OutOfRangeText(int idProduct) const {
  return fmt::format("The id is out of array lenght: ID {}, Array Lenght: {}", idProduct,
                     GetTotalProducts());
}

void Store::RequireProduct(int idProduct) const {
  if (!HasProduct(idProduct)) throw ArgumentOutOfRangeError(OutOfRangeText(idProduct));
}

void Store::Announce(IProduct& product, ProductStatue statue) {
  onProductUpdated.Invoke(
      [&](IProductUpdated& listener) { listener.OnProductUpdated(product, statue); });
}

}  // namespace clamber
