// The registry through which a scene's singletons find each other, and the few values they share.
// Each singleton writes its own entry when it is created; the entry turns false with its scene.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/run.h"

namespace clamber {

class BodyMover;
class CameraMove;
class CanvasGroup;
class FadeScreen;
class GameCore;
class ITutorialHand;
class MainCanvasManager;
class ShopManager;

namespace apps {
class AdsErrorScreen;
class AdsManager;
class VibrationProvider;
}  // namespace apps

class PlayerData {
 public:
  /// The player level from which the factory is open.
  static constexpr int kFactoryLevel = 7;

  static inline Ref<ShopManager> shopManager;  ///< Lasts the whole run.
  static inline Ref<FadeScreen> fadeScreen;    ///< Lasts the whole run.

  static inline Ref<GameCore> gameCore;
  static inline Ref<BodyMover> playerMover;
  static inline Ref<CameraMove> cameraMove;

  static inline Ref<MainCanvasManager> mainCanvasManager;
  static inline Ref<ITutorialHand> tutorialHand;  ///< The main canvas, as gameplay may know it.
  static inline Ref<CanvasGroup> canvasGroup;     ///< Of the whole interface.

  static inline Ref<apps::VibrationProvider> vibrationProvider;
  static inline Ref<apps::AdsErrorScreen> adsErrorScreen;
  static inline Ref<apps::AdsManager> adsManager;

  static inline int selectedItem = 0;  ///< The skin with which the factory was last entered.
  static inline Vec3 moveDirection;
  static inline double levelStartTime = 0;   ///< Game time.
  static inline double lastTimeShowAds = 0;  ///< Real time.

  /// The player level whose collected coins are remembered, or -1.
  static int lastPlayerLevel();
  static void SetLastPlayerLevel(int playerLevel);

  /// Whether the player has been to the factory.
  static bool factoryTutorialDone();
  static void SetFactoryTutorialDone();

  static bool tutorialDone();
  /// Notes that the player has closed a tutorial pop-up.
  static void SetTutorialClosed();

  /// Follows the debug console's "Show ADS" switch.
  static bool showFPS();

 private:
  static inline const ResetEachRun kReset{selectedItem, moveDirection, levelStartTime,
                                          lastTimeShowAds};
};

}  // namespace clamber
