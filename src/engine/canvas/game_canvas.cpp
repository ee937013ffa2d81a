/*
 * Tracks the panels it has shown in a list, apart from the last one switched to, so that panels
 * opened side by side can be closed together.
 */
#include "engine/canvas/game_canvas.h"

#include <algorithm>

namespace clamber {

void GameCanvas::ShowPanel(Ref<IPanel> panel) {
  if (panel->isVisible()) return;
  panel->Show();
  _showingPanels.push_back(panel);
}

void GameCanvas::HidePanel(Ref<IPanel> panel) {
  if (!panel->isVisible()) return;
  panel->Hide();
  const auto listed = std::find(_showingPanels.begin(), _showingPanels.end(), panel);
  if (listed != _showingPanels.end()) _showingPanels.erase(listed);
}

void GameCanvas::HideAllPanels() {
  // The list is emptied first, so a Hide that calls back into this canvas cannot disturb the loop.
  for (const Ref<IPanel>& panel : std::exchange(_showingPanels, {})) {
    if (panel) panel->Hide();
  }
}

void GameCanvas::SwitchPanel(Ref<IPanel> switchToPanel) {
  if (!switchToPanel) throw NullReferenceError();
  if (_lastPanel) HidePanel(_lastPanel);
  _lastPanel = switchToPanel;
  ShowPanel(switchToPanel);
}

}  // namespace clamber
