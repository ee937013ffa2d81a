#include "platform/window/input_events.h"

#include <array>
#include <utility>

#include <SDL_events.h>

#include "platform/core/environment.h"
#include "platform/input/input.h"

namespace clamber {
namespace {

constexpr auto kKeys = std::to_array<std::pair<SDL_Keycode, Key>>({
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_F1, Key::F1},
});

Vec2 ScreenPoint(int x, int y, Vec2Int windowSize) {
  return (Vec2(x, windowSize.y - 1 - y) + 0.5F) * Vec2(Screen::size()) / Vec2(windowSize);
}

}  // namespace

void FeedInput(const SDL_Event& event, Vec2Int windowSize) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      InputFeed::PointerDown(ScreenPoint(event.button.x, event.button.y, windowSize));
      break;
    case SDL_MOUSEMOTION:
      InputFeed::PointerMove(ScreenPoint(event.motion.x, event.motion.y, windowSize));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) InputFeed::PointerUp();
      break;
    case SDL_WINDOWEVENT:
      // The release would go to another window.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::PointerUp();
      break;
    case SDL_MOUSEWHEEL:
      InputFeed::Wheel(event.wheel.preciseY);
      break;
    case SDL_KEYDOWN:
      for (const auto& [code, key] : kKeys) {
        if (code == event.key.keysym.sym) InputFeed::KeyDown(key);
      }
      break;
    case SDL_TEXTINPUT:
      InputFeed::Text(event.text.text);
      break;
    default:
      break;
  }
}

}  // namespace clamber
