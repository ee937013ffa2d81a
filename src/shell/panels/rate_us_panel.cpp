/*
 * Keeps the index of the last star tapped until RateNow sends it. Both the rating and "later" end
 * in a reload through the canvas manager, which is what leads on from this panel.
 */
#include "shell/panels/rate_us_panel.h"

#include "apps/analytics/events_logger.h"
#include "common/player_data.h"
#include "common/ui/blob_button.h"
#include "platform/services/app_metrics.h"
#include "platform/services/url_opener.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shell/canvas/main_canvas_manager.h"

namespace clamber {
namespace {

constexpr float kLinkDelay = 0.5F;

/// No stars stands for "later".
void ReportRating(int stars) {
  SendAppMetric("rate_us", {{"ad_type", "new_player"}, {"rate_result", std::to_string(stars)}});
}

}  // namespace

void RateUsPanel::OnStart() {
  for (int id = 0; id < starCount(); ++id) {
    // The index is captured by value, so each star keeps its own after the loop has moved on.
    config.starsInfo[id]->onClick.Listen(*this, [this, id] { OnClickButton(id); });
  }
  config.later->onClick.Listen(*this, [] {
    ReportRating(0);
    PlayerData::mainCanvasManager->ReloadScene();
  });
}

void RateUsPanel::OnClickButton(int id) {
  for (int star = 0; star < starCount(); ++star) {
    // A tap on index 2 lights stars 0 to 2, three in all, and turns off those above.
    config.starsInfo[star]->image().SetColor(star <= id ? config.colorOn : config.colorOff);
  }
  _rating = id;
}

void RateUsPanel::RateNow() {
  if (_rating >= 0) StartRoutine(WaitAndOpenLink(_rating));
}

Routine RateUsPanel::WaitAndOpenLink(int id) {
  // Indexes start at 0, so with five stars index 4 gives 5, which equals starCount() and opens the
  // store.
  const int stars = id + 1;
  ReportRating(stars);
  apps::EventsLogger::CustomEvent("RateUs:" + std::to_string(stars), 1);
  co_await Seconds(kLinkDelay);
  if (stars == starCount()) OpenUrl(config.storeUrl);
  PlayerData::mainCanvasManager->ReloadScene();
}

}  // namespace clamber
