/*
 * Checks which panels a canvas shows and hides by having each panel write "+" or "-" and its
 * letter to one shared trace, so a single string proves both the calls and their order.
 */
#include "engine/canvas/game_canvas.h"

#include "platform/scene/scene.h"
#include "support/app_test.h"

namespace clamber {
namespace {

struct TracedPanel final : Object, IPanel {
  TracedPanel(char panelName, std::string& log) : name(panelName), trace(log) {}
  [[nodiscard]] bool isVisible() const override { return visible; }
  void Show() override { Set(true); }
  void Hide() override { Set(false); }
  void Set(bool show) {
    visible = show;
    trace += {show ? '+' : '-', name};
  }
  char name;
  std::string& trace;
  bool visible = false;
};

class GameCanvasTest : public AppTest {
 protected:
  std::string trace;
  TracedPanel a{'a', trace};
  TracedPanel b{'b', trace};
  TracedPanel side{'s', trace};
  GameCanvas& canvas = CreateObject("canvas").Add<GameCanvas>();
};

TEST_F(GameCanvasTest, SwitchingHidesOnlyThePanelLastSwitchedTo) {
  canvas.ShowPanel(side);
  canvas.SwitchPanel(a);
  canvas.SwitchPanel(b);
  canvas.SwitchPanel(b);
  // Null is refused before anything is hidden, or the trace would end in another "-b".
  EXPECT_THROW(canvas.SwitchPanel(nullptr), NullReferenceError);
  EXPECT_EQ(trace, "+s+a-a+b-b+b");
}

TEST_F(GameCanvasTest, HideAllHidesEachLivingPanelOnce) {
  {
    TracedPanel gone('g', trace);
    canvas.ShowPanel(gone);
  }
  canvas.SwitchPanel(a);
  canvas.ShowPanel(a);
  // The canvas must pass over the panel destroyed above, and hide `a` once although it was both
  // switched to and shown.
  canvas.HideAllPanels();
  EXPECT_EQ(trace, "+g+a-a");
  EXPECT_EQ(canvas.lastPanel().get(), &a);
}

}  // namespace
}  // namespace clamber
