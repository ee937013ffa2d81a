// A saved balance. Every change is on the disk before any listener hears of it.
#pragma once

#include <string_view>

#include "engine/injection/dependency.h"
#include "engine/saving/saved_asset.h"
#include "platform/core/event.h"

namespace clamber {

enum class OperationType { Add, Minus };

struct ParametersUpdate {
  int total = 0;  ///< The new balance.
  int amount = 0;
  OperationType operation = OperationType::Add;

  bool operator==(const ParametersUpdate&) const = default;
};

class ICoinsData {
 public:
  virtual ~ICoinsData() = default;

  [[nodiscard]] virtual int totalCoins() const = 0;
  virtual Event<ParametersUpdate>& onUpdate() = 0;

  /// `amount` must be positive. The balance stops at the largest int.
  virtual void AddCoins(int amount) = 0;
  /// `amount` must be positive and no more than the balance.
  virtual void RemoveCoins(int amount) = 0;
};

struct CoinsRecord {
  static constexpr std::string_view kTypeName = "Engine.Coin.Data";
  static constexpr std::string_view kKeyPrefix = "Coins.";

  int totalCoins = 0;

  void Serialize(Archive& archive) { archive.Field("totalCoins", totalCoins, 0); }
};

class CoinsData : public SavedAsset<CoinsRecord>, public ICoinsData, public IDependency {
 public:
  struct Config {
    int idData = 0;
    int initCoins = 0;
  } config;

  [[nodiscard]] int totalCoins() const override { return _data.totalCoins; }
  Event<ParametersUpdate>& onUpdate() override { return _onUpdate; }
  void AddCoins(int amount) override;
  void RemoveCoins(int amount) override;

  /// As the single ICoinsData: the coins that levels give and the shop takes.
  void Inject() override;

 private:
  void OnLoad() override { LoadData(config.idData, {config.initCoins}); }
  void Commit(int total, int amount, OperationType operation);

  Event<ParametersUpdate> _onUpdate;
};

}  // namespace clamber
