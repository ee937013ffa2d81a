/*
 * Sets up the overlays, the console and the services that outlive the scene, then ends with the
 * consent screen and the loading view that is given it.
 */
#include "content/scenes/loading_scene.h"

#include "apps/console/console_actions.h"
#include "apps/console/console_variables.h"
#include "apps/startup/apps_integration.h"
#include "apps/startup/privacy_canvas.h"
#include "apps/vibration/vibration_provider.h"
#include "content/data/game_data.h"
#include "content/startup/startup_screens.h"
#include "engine/coins/currency_coins_data.h"
#include "engine/settings/senser_info.h"
#include "shell/loading/loading_view.h"

namespace clamber {

void BuildLoadingScene() {
  AddFadeScreen();
  AddNoAdNotice();

  DebugConsole::Install();
  apps::ConsoleVariables::Register();

  GameObject& shared = CreateObject("Apps");
  // The vibration provider, the console actions and the initializer all sit on this object, so
  // they are kept with it.
  KeepAcrossLoads(shared);
  shared.Add<apps::VibrationProvider>({.vibroInfo = GameData::vibration()});
  shared.Add<apps::ConsoleActions>({.moneyData = GameData::money(),
                                    .dollsData = GameData::dolls(),
                                    .handsData = GameData::hands()});
  shared.Add<apps::AppsAutoInitializer>();

  // Made first, because the save notice and the loading view both take it.
  apps::PrivacyCanvas& consent = AddConsentScreen();
  AddSaveNotice(consent);
  CreateObject("LoadingView").Add<LoadingView>({.privacyCanvas = consent});
}

}  // namespace clamber
