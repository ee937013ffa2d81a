#include "content/ui/modal_shade.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/placement.h"
#include "platform/ui/rect_transform.h"

namespace clamber {

void ModalShade::OnEnable() {
  if (config.behind) config.behind->config.blocksRaycasts = false;
  OnLateUpdate();
}

void ModalShade::OnDisable() {
  if (config.behind) config.behind->config.blocksRaycasts = true;
}

void ModalShade::OnLateUpdate() {
  if (!config.shade || !config.bannerStrip) return;
  // The strip's canvas is a root of its own, which its parents' fading does not reach.
  const Color shade = config.shade->color();
  config.bannerStrip->SetColor(
      shade.WithAlpha(shade.a * PlacementOf(config.shade->gameObject()).alpha));
  config.bannerStrip->gameObject().Get<RectTransform>().config.size.y = Canvas::bottomInset();
}

}  // namespace clamber
