// The plain product of a Store: it costs nothing, agrees to everything, and tells its views when
// its state changes.
#pragma once

#include "engine/store/store.h"
#include "platform/core/event.h"

namespace clamber {

// Holds its own copy of the state that the store keeps for it. Each change passes through
// ChangeState, whose result, true only for a real change, is what the callers get.
class ProductSO final : public Product {
 public:
  Event<ProductStatue> handleStateChanged;

  [[nodiscard]] int id() const { return _id; }
  [[nodiscard]] ProductStatue state() const { return _state; }

  void Initialize(Ref<IStore> store, int id) override {
    _store = store;
    _id = id;
    // Asks `_store` about `_id`, so both have to be set by now.
    UpdateState();
  }

  [[nodiscard]] bool AllowReward() const override { return true; }
  [[nodiscard]] bool AllowSelect() const override { return true; }

  // A reward selects the product at once, without a stop at Bought.
  bool Reward() override { return ChangeState(ProductStatue::Selected); }
  bool Selected() override { return ChangeState(ProductStatue::Selected); }
  bool Deselect() override { return ChangeState(ProductStatue::Bought); }
  bool UpdateState() override { return ChangeState(_store->GetProductState(_id)); }

 private:
  bool ChangeState(ProductStatue state) {
    if (state == _state) return false;
    // Set before the event, so a listener that reads state() gets the new one.
    _state = state;
    handleStateChanged.Invoke(state);
    return true;
  }

  Ref<IStore> _store;
  int _id = 0;
  ProductStatue _state = ProductStatue::Non;
};

}  // namespace clamber
