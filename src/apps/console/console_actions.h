// The game's actions in the debug console, which offers each under the name of its method for as
// long as this component exists.
#pragma once

#include "platform/scene/component.h"

namespace clamber {
class ICoinsData;
}

namespace clamber::apps {

class ConsoleActions final : public Component {
 public:
  struct Config {
    Ref<ICoinsData> moneyData;
    Ref<ICoinsData> dollsData;
    Ref<ICoinsData> handsData;
  } config;

  static void ShowUI(bool visible);
  static void HideBanner();

  // `count` must be positive.
  void GetMoney(int count) const;
  void GetDolls(int count) const;
  void GetHands(int count) const;

  static void UnlockAllSkins();

  // Both reload the scene.
  static void NextLevel();
  static void PreviousLevel();

 private:
  void OnCreate() override;
};

}  // namespace clamber::apps
