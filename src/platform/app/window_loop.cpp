/*
 * Paces, polls and advances the program in that order on each pass, handing the application a
 * callback that draws and presents only while the window is visible.
 */
#include "platform/app/window_loop.h"

#include "platform/app/application.h"
#include "platform/app/frame_pacer.h"
#include "platform/render/renderer.h"

namespace clamber {

void RunWindowLoop(Application& app, Window& window) {
  Renderer renderer;
  const std::function<void()> draw = [&] {
    if (!window.visible()) return;
    renderer.Draw();
    window.Present();
  };

  // The size is set before the first scene opens, so code run by the opening already finds it.
  Screen::Resize(window.pixelSize());
  app.OpenFirstScene();
  for (FramePacer pacer;;) {
    const float seconds = pacer.WaitForFrame();
    if (!window.PollEvents()) return;
    app.Frame(seconds, draw);
  }
}

}  // namespace clamber
