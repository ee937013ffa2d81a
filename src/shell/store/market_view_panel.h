// A ready-made front for a Store: several store panels, of which one is shown at a time. It sets
// them up on its first frame, so it belongs on an object that is active before it is first shown.
#pragma once

#include <vector>

#include "engine/canvas/game_canvas.h"

namespace clamber {

class StoreViewPanel;

class MarketViewPanel final : public Component, public IPanel {
 public:
  struct Config {
    int indexDefaultPanel = 0;
    Ref<GameObject> myPanel;
    std::vector<Ref<StoreViewPanel>> storesPanels;
  } config;

  [[nodiscard]] bool isVisible() const override { return _isVisible; }
  void Show() override;
  void Hide() override;

  void ShowStore(int idPanel);
  void OnClickRandomBuy();

 private:
  void OnStart() override;
  void HideStore();

  Ref<StoreViewPanel> _currentPanelView;
  bool _isVisible = false;
};

}  // namespace clamber
