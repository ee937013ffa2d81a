// A window onto taller content, which a drag, a fling or the wheel moves up and down. What is
// outside the window is neither drawn nor touched. Its object needs a graphic, which may be clear.
#pragma once

#include "platform/ui/clip_area.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"

namespace clamber {

class ScrollView final : public ClipArea, public IPointerHandler {
 public:
  struct Config {
    /// A child that hangs from the top edge, such as `Band(1, height)`. With a GridLayout, its
    /// height is that of the rows.
    Ref<RectTransform> content;
  } config;

  [[nodiscard]] GameObject& content() const { return config.content->gameObject(); }

  /// How far the content has been moved up, in canvas units.
  [[nodiscard]] float offset() const { return config.content->config.position.y; }
  /// Stays within the content.
  void SetOffset(float offset);

  [[nodiscard]] bool takesDrags() const override { return range() > 0; }

 private:
  void OnUpdate() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  [[nodiscard]] float range() const;

  bool _held = false;
  float _lastOffset = 0;
  float _speed = 0;  ///< Canvas units a second.
};

}  // namespace clamber
