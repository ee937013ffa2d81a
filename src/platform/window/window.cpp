#include "platform/window/window.h"

#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/render/texture.h"
#include "platform/window/input_events.h"

namespace clamber {
namespace {

constexpr Vec2Int kSmallestSize{180, 240};
constexpr int kBitsPerChannel = 8;

[[noreturn]] void Fail(std::string_view problem) {
  throw WindowError(fmt::format("{} ({})", problem, SDL_GetError()));
}

/// Keeps SDL from trying Wayland where it cannot be, since the library complains on standard error.
void RuleOutAbsentWayland() {
  const bool desktopLinux = std::string_view(SDL_GetPlatform()) == "Linux";
  if (desktopLinux && SDL_getenv("XDG_RUNTIME_DIR") == nullptr &&
      SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
  }
}

/// For the rest of the process. Tests open one offscreen window after another, and a driver that is
/// unloaded in between is slow to load again and leaks its globals each time.
void KeepDriverLoaded() {
  [[maybe_unused]] static const bool kKept =
      SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

class VideoSystem {
 public:
  explicit VideoSystem(bool offscreen) {
    // The first finger arrives as the mouse, which is the one pointer that the game has.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offscreen) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      // Nobody polls for the quit event that SDL would turn an interrupt into.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
      RuleOutAbsentWayland();
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  /// With no display, SDL falls back unasked on a driver whose windows nobody can see.
  static bool FellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr &&
           (driver == "offscreen" || driver == "dummy");
  }
};

}  // namespace

struct Window::Native {
  explicit Native(bool offscreen) : video(offscreen) {}

  VideoSystem video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const WindowSettings& settings)
    : _native(std::make_unique<Native>(settings.offscreen)) {
  if (VideoSystem::FellBackOnNoDisplay()) {
    throw WindowError("There is no display to open a window on (is DISPLAY set?)");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, kBitsPerChannel);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  if (settings.offscreen) KeepDriverLoaded();

  const Uint32 flags =
      settings.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  _native->window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, settings.size.x, settings.size.y,
                                         flags | SDL_WINDOW_OPENGL));
  if (!_native->window) Fail("Cannot open a window with OpenGL ES 3");
  _native->context.reset(SDL_GL_CreateContext(_native->window.get()));
  if (!_native->context) Fail("The graphics driver does not offer OpenGL ES 3");

  SDL_SetWindowMinimumSize(_native->window.get(), kSmallestSize.x, kSmallestSize.y);
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

Vec2Int Window::pixelSize() const {
  Vec2Int size;
  SDL_GL_GetDrawableSize(_native->window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

bool Window::visible() const {
  const Uint32 flags = SDL_GetWindowFlags(_native->window.get());
  return (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::SetIcon(const Texture& icon) {
  std::vector<Pixel> pixels(icon.pixels().begin(), icon.pixels().end());
  constexpr int kBytes = sizeof(Pixel);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), icon.size().x, icon.size().y, kBytes * kBitsPerChannel, icon.size().x * kBytes,
      SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_native->window.get(), surface);
  SDL_FreeSurface(surface);
}

bool Window::PollEvents() {
  SDL_PumpEvents();
  Screen::Resize(pixelSize());
  Vec2Int windowSize;
  SDL_GetWindowSize(_native->window.get(), &windowSize.x, &windowSize.y);

  if (Screen::keepAwake()) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }

  bool open = true;
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) open = false;
    FeedInput(event, glm::max(windowSize, 1));
  }
  return open;
}

void Window::Present() { SDL_GL_SwapWindow(_native->window.get()); }

}  // namespace clamber
