// The panel that the upgrade terminal opens: one row for each stat.
#pragma once

#include <vector>

#include "common/ui/panel.h"
#include "platform/core/event.h"
#include "platform/injection/container.h"

namespace clamber {
class Button;
class CurrencyCoinsData;
}  // namespace clamber

namespace clamber::meta {

class MetaData;

class UpgradePanel final : public Panel, public Injectable {
 public:
  struct Config {
    Template element;  ///< Has an UpgradeElement at its root.
    Ref<GameObject> elementHolder;
    std::vector<Ref<Button>> closeButtons;
  } config;

  Event<> onShowed;

  void Construct(Container& container) override;
  void Show() override;

 private:
  void OnCreate() override;

  Ref<MetaData> _metaData;
  Ref<CurrencyCoinsData> _currencyData;
};

}  // namespace clamber::meta
