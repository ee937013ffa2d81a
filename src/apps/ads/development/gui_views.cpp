/*
 * Draws the simulator's views with immediate-mode calls and shows or hides the window that owns
 * them. On a GUI pass OnGui checks the view's own switch, scales the font to the screen and hands
 * it to the subclass's Draw. The window works one level up: it toggles its whole object and
 * rewrites the one text it added there.
 */
#include "apps/ads/development/gui_views.h"

#include "platform/core/environment.h"
#include "platform/scene/scene.h"

namespace clamber::apps::adsview {
namespace {

constexpr Vec2 kLayoutSize{1080, 1920};
constexpr float kFontSize = 35;

}  // namespace

Vec2 ScreenScaling() { return Vec2(Screen::size()) / kLayoutSize; }

void GUIView::Initialize(std::string content, GuiRect rect) {
  _content = std::move(content);
  _rect = rect;
  isEnable = true;
}

void GUIView::OnGui() {
  // Only the height scales the font, and the cast drops the fraction: on a screen 1280 high, 35 *
  // 1280 / 1920 = 23.3 becomes 23.
  if (isEnable) Draw(static_cast<int>(kFontSize * ScreenScaling().y));
}

void GUIButton::Initialize(std::string content, GuiRect rect, std::function<void()> onClick) {
  GUIView::Initialize(std::move(content), rect);
  _onClick = std::move(onClick);
}

void GUIButton::Draw(int fontSize) {
  // The button is drawn even without a callback; the second test keeps an empty std::function from
  // being called, which would throw.
  if (Gui::Button(_rect, _content, fontSize) && _onClick) _onClick();
}

void GUIText::Initialize(std::string content, GuiRect rect, std::string text) {
  GUIView::Initialize(std::move(content), rect);
  _text = std::move(text);
}

void GUIText::Draw(int fontSize) {
  Gui::Label(_rect, _text, {.fontSize = fontSize, .alignment = GuiAlignment::MiddleCenter});
}

Window::Window(Ref<GameObject> windowGameObject) : _windowGameObject(windowGameObject) {
  if (!_windowGameObject) throw ArgumentNullError("The GameObject is has null value.");
  KeepAcrossLoads(*_windowGameObject);
  const Vec2 center = Vec2(Screen::size()) / 2.0F;
  _text = _windowGameObject->Add<GUIText>();
  _text->Initialize("", {center.x, center.y, 0, 0});
  // Has to follow the creation of _text, which it writes to.
  HideWindow();
}

bool Window::isEnable() const { return _windowGameObject->activeSelf(); }

void Window::ShowWindow(std::string_view placementName) {
  _text->SetText(placementName);
  _windowGameObject->SetActive(true);
}

void Window::HideWindow() {
  _text->SetText("");
  _windowGameObject->SetActive(false);
}

}  // namespace clamber::apps::adsview
