/*
 * Checks each amount before anything changes, then passes the new balance to one shared path that
 * stores, saves and announces it.
 */
#include "engine/coins/coins_data.h"

#include "engine/injection/di_container.h"
#include "engine/utilities/saturating_add.h"

namespace clamber {

void CoinsData::AddCoins(int amount) {
  if (amount <= 0) throw ArgumentError("Amount can't be nigative...");
  const int total = SaturatingAdd(totalCoins(), amount);
  // Reports what was really added: with room for only 3 more coins, adding 10 announces 3.
  Commit(total, total - totalCoins(), OperationType::Add);
}

void CoinsData::RemoveCoins(int amount) {
  if (amount <= 0 || amount > totalCoins()) {
    throw ArgumentError("Trying to remove more coins than there are");
  }
  Commit(totalCoins() - amount, amount, OperationType::Minus);
}

void CoinsData::Inject() { DIContainer::RegisterAsSingle<ICoinsData>(this); }

void CoinsData::Commit(int total, int amount, OperationType operation) {
  _data.totalCoins = total;
  SaveData();
  _onUpdate.Invoke({total, amount, operation});
}

}  // namespace clamber
