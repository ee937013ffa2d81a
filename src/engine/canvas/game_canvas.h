// The base of a scene's canvas, which shows panels one after another or side by side.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace clamber {

class IPanel {
 public:
  virtual ~IPanel() = default;
  [[nodiscard]] virtual bool isVisible() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class IGameCanvas {
 public:
  virtual ~IGameCanvas() = default;

  /// The panel last switched to.
  [[nodiscard]] virtual Ref<IPanel> lastPanel() const = 0;
  /// Does nothing to a panel that is visible.
  virtual void ShowPanel(Ref<IPanel> panel) = 0;
  /// Does nothing to a panel that is not visible.
  virtual void HidePanel(Ref<IPanel> panel) = 0;
  /// Those that this canvas has shown.
  virtual void HideAllPanels() = 0;
};

class GameCanvas : public Component, public IGameCanvas {
 public:
  [[nodiscard]] Ref<IPanel> lastPanel() const override { return _lastPanel; }
  void ShowPanel(Ref<IPanel> panel) override;
  void HidePanel(Ref<IPanel> panel) override;
  void HideAllPanels() override;

  /// Hides the panel last switched to, and only that one, and shows this.
  void SwitchPanel(Ref<IPanel> switchToPanel);

 private:
  std::vector<Ref<IPanel>> _showingPanels;
  Ref<IPanel> _lastPanel;
};

}  // namespace clamber
