/*
 * Builds the frame that the example scenes share: a canvas titled with the active scene's name, a
 * log box and a camera, then on request a button grid and a way back. The canvas comes first
 * because the widgets hang from it, and the log box refreshes itself through a component on its
 * label.
 */
#include "examples/scenes/page.h"

#include <algorithm>

#include "examples/apps/example_script.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/ui/grid_layout.h"

namespace clamber::examples {
namespace {

using namespace theme;

constexpr Vec2 kButton{240, 70};

/// Shows the end of the log in the label on its object.
class LogTail final : public Component {
  static constexpr std::size_t kLines = 4;

  void OnLateUpdate() override {
    const auto& log = Log::recent();
    std::string text;
    // With ten entries it starts at 6 and shows 6 to 9. With two, the minimum makes it start at 0,
    // where an unsigned 2 - 4 would wrap round.
    for (std::size_t i = log.size() - std::min(log.size(), kLines); i < log.size(); ++i) {
      text += (text.empty() ? "" : "\n") + log[i].text;
    }
    gameObject().Get<Label>().SetText(text);
  }
};

}  // namespace

Page AddPage() {
  GameObject& canvas = CreateCanvas("Page");
  AddTitle(canvas, "title", Anchored(anchor::kTop, {0, -110}, {300, 60}), Scenes::activeName(), 44);

  GameObject& box = AddImage(canvas, "log-box", Anchored(anchor::kBottom, {0, 106}, {504, 112}),
                             {.color = kInk.WithAlpha(0.8F), .radius = 18})
                        .gameObject();
  AddLabel(box, "log", Stretched(12), {.size = 17, .align = anchor::kBottomLeft})
      .gameObject()
      .Add<LogTail>();

  return {canvas, CreateObject("Camera").Add<Camera>({.background = kPurple.Lighter(0.64F)})};
}

GameObject& AddButtonGrid(const Page& page, float fromTop) {
  GameObject& grid = AddWidget(page.canvas, "buttons", Band(1, 0, -fromTop));
  // Two cells of 240 and a gap of 16 make a grid 496 wide.
  grid.Add<GridLayout>({.columns = 2, .cellSize = kButton, .spacing = Vec2(16)});
  return grid;
}

void AddGridButton(GameObject& grid, std::string name, const ButtonLook& look,
                   std::function<void()> onClick) {
  AddButton(grid, std::move(name), Centered(kButton), look)
      .onClick.Listen(grid, std::move(onClick));
}

void AddBackButton(const Page& page) {
  // Index 0 is the home scene in kScenes.
  AddButton(page.canvas, "exit", Anchored(anchor::kTopLeft, {kMargin + 31, -110}, {62, 66}),
            {.color = kBlue, .icon = Icon::ArrowBack})
      .onClick.Listen(page.canvas, [] { ExampleScript::LoadScene(0); });
}

}  // namespace clamber::examples
