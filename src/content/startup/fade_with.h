// An image's alpha does not reach its children. This makes a whole group of widgets fade with one.
#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace clamber {

class FadeWith final : public Component {
 public:
  struct Config {
    Ref<Image> leader;
    Ref<CanvasGroup> group;
  } config;

  /// A new child of `leader` that fills it and follows its alpha.
  static GameObject& AddGroup(Image& leader) {
    GameObject& content = AddWidget(leader.gameObject(), "content");
    content.Add<FadeWith>({.leader = leader, .group = content.Add<CanvasGroup>()});
    return content;
  }

 private:
  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override { config.group->SetAlpha(config.leader->color().a); }
};

}  // namespace clamber
