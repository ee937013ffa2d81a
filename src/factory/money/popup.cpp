/*
 * Shows a short notice of text, an icon or both over a world point. Each Init fills in the widgets
 * and then calls Launch, which places the popup on the screen and starts both the climb in
 * OnUpdate and the fade that ends by destroying it.
 */
#include "factory/money/popup.h"

#include "platform/animation/tween.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace clamber::meta {

void Popup::Construct(Container& container) {
  gameObject().SetParent(&container.Get<RectTransform>().gameObject(), Keep::LocalPose);
}

void Popup::Init(Vec3 spawnPosition, std::string_view text) {
  config.text->SetText(text);
  // Nothing here enables a hidden widget again: a popup serves one Init.
  config.icon->SetEnabled(false);
  Launch(spawnPosition);
}

void Popup::Init(Vec3 spawnPosition, const Sprite& icon, std::string_view text) {
  config.text->SetText(text);
  config.icon->SetSprite(icon);
  Launch(spawnPosition);
}

void Popup::Init(Vec3 spawnPosition, const Sprite& icon) {
  config.text->SetEnabled(false);
  config.icon->SetSprite(icon);
  Launch(spawnPosition);
}

void Popup::OnUpdate() {
  if (!_flying) return;
  // The climb goes on through both fades: by default 0.25 + 2 + 0.25 = 2.5 seconds, or 5 canvas
  // units.
  gameObject().Get<RectTransform>().config.position.y += config.flySpeed * Time::delta();
}

void Popup::Launch(Vec3 spawnPosition) {
  const Vec2 screenPoint(Camera::main()->WorldToScreenPoint(spawnPosition));
  gameObject().Get<RectTransform>().SetScreenPosition(screenPoint);
  gameObject().SetLocalRotation({});
  _flying = true;
  StartRoutine(Fade());
}

Routine Popup::Fade() {
  co_await Ramp(config.fadeTime, [this](float t) { config.canvasGroup->SetAlpha(t); });
  co_await Seconds(config.flyDuration);
  co_await Ramp(config.fadeTime, [this](float t) { config.canvasGroup->SetAlpha(1 - t); });
  Destroy(gameObject());
}

}  // namespace clamber::meta
