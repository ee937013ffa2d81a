// Runs Dear ImGui for the live GuiComponents and paints the result as the front-most widget.
// Private to the platform. It is made when the first of them is enabled, and rests while none is.
#pragma once

#include <memory>
#include <vector>

#include "platform/console/gui.h"
#include "platform/ui/draw/draw_list.h"
#include "platform/ui/graphic.h"

struct ImGuiContext;

namespace clamber {

class GuiSystem final : public Graphic {
 public:
  /// The size in pixels at which the font is baked. Other sizes are scaled from it.
  static constexpr float kFontSize = 36;

  static void Add(GuiComponent& component);
  static void Remove(const GuiComponent& component);

  /// Keeps the touches on that part of the screen from the game, until the next pass.
  static void TakeTouches(GuiRect rect);

  ~GuiSystem() override;

  [[nodiscard]] int executionOrder() const override;
  void Draw(DrawList& list, const Placement& placement) const override;
  [[nodiscard]] bool raycastTarget() const override { return true; }
  [[nodiscard]] bool Covers(const Placement& placement, Vec2 screenPoint) const override;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void FeedInput();

  static inline Ref<GuiSystem> _instance;

  ImGuiContext* _context = nullptr;
  std::shared_ptr<const Texture> _font;
  std::vector<Ref<GuiComponent>> _components;
  std::vector<Rect> _touchAreas;
  bool _pointerDown = false;
  bool _hasPicture = false;
  mutable std::vector<ScreenVertex> _vertices;
};

}  // namespace clamber
