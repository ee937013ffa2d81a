// A screen label that appears over a point of the world, floats up, fades and removes itself.
#pragma once

#include <string_view>

#include "platform/injection/container.h"

namespace clamber {
class CanvasGroup;
class Image;
class Label;
struct Sprite;
}  // namespace clamber

namespace clamber::meta {

class Popup final : public Component, public Injectable {
 public:
  using Factory = TemplateFactory<Popup>;

  struct Config {
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> text;
    Ref<Image> icon;
    float fadeTime = 0.25F;  ///< Seconds, each way.
    float flySpeed = 2;      ///< Canvas units a second.
    float flyDuration = 2;   ///< Seconds between the fades.
  } config;

  void Construct(Container& container) override;

  void Init(Vec3 spawnPosition, std::string_view text);
  void Init(Vec3 spawnPosition, const Sprite& icon, std::string_view text);
  void Init(Vec3 spawnPosition, const Sprite& icon);

 private:
  void OnUpdate() override;

  void Launch(Vec3 spawnPosition);
  Routine Fade();

  bool _flying = false;
};

}  // namespace clamber::meta
