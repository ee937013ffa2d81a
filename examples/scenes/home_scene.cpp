/*
 * Builds the first page, whose buttons load the other three scenes, and starts ads and analytics
 * on the first visit. That start is guarded, as the scene is built again whenever the player comes
 * back.
 */
#include "apps/ads/ads_facade.h"
#include "apps/ads/development/ads_simulator.h"
#include "apps/analytics/events_debug.h"
#include "apps/analytics/events_logger.h"
#include "apps/analytics/game_analytics_events.h"
#include "engine/debug/fps_display.h"
#include "examples/examples.h"
#include "examples/scenes/page.h"
#include "examples/scenes/scenes.h"
#include "platform/scene/scene.h"

namespace clamber::examples {
namespace {

constexpr float kInterstitialSpacing = 30;  // Seconds.

// Not before the first scene: the simulator lays its windows out for the size of the screen.
void StartAdsAndAnalytics() {
  apps::EventsLogger::AddEvents(
      {std::make_shared<apps::GameAnalyticsEvents>(), std::make_shared<apps::EventsDebug>()});
  apps::ADSManager::Initialize(std::make_shared<apps::ADSSimulator>("examples", apps::AdSwitches{}),
                               true, kInterstitialSpacing);
}

}  // namespace

void BuildHomeScene() {
  if (!apps::ADSManager::isInited()) StartAdsAndAnalytics();
  // A banner shown on the ads page would otherwise stay after the way back. This follows the start
  // above, so that the facade has its simulator by now.
  apps::ADSManager::HideBanner();

  CreateObject("Frame Rate").Add<FPSDisplay>();
  GameObject& grid = AddButtonGrid(AddPage(), 300);
  // The handler keeps the view but not its text, so a scene name has to outlive the page, as the
  // constants below do.
  const auto link = [&grid](const char* name, std::string_view scene, Color color, Icon icon) {
    AddGridButton(grid, name, {color, icon, std::string(scene)}, [scene] { Scenes::Load(scene); });
  };
  link("engine", kEngineScene, theme::kBlue, Icon::Move);
  link("store", kStoreScene, theme::kOrange, Icon::Bag);
  link("ads", kAdsScene, theme::kGreen, Icon::Video);
}

}  // namespace clamber::examples
