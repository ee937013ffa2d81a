// The window and its OpenGL ES 3 context. It turns what the system reports into the screen's size
// and the game's input. Only one may exist at a time.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/environment.h"

namespace clamber {

class Texture;

/// There is no display, or no OpenGL ES 3. The message is one line, fit for the player.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowSettings {
  std::string title;
  Vec2Int size = Screen::kDefaultSize;  ///< In the desktop's units, which may be several pixels.
  bool offscreen = false;  ///< Only a context to capture frames with; needs no display.
};

class Window {
 public:
  /// Raises WindowError.
  explicit Window(const WindowSettings& settings);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  [[nodiscard]] Vec2Int pixelSize() const;
  /// False while it is minimised or in the background, when there is no point in drawing.
  [[nodiscard]] bool visible() const;

  void SetIcon(const Texture& icon);

  /// Hands the running application its input and its screen size. False once the player has asked
  /// to quit.
  bool PollEvents();

  /// Shows what the renderer has drawn.
  void Present();

 private:
  struct Native;
  std::unique_ptr<Native> _native;
};

}  // namespace clamber
