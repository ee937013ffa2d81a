// The pieces of the ad simulator's windows, drawn with the immediate-mode GUI.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/console/gui.h"
#include "platform/core/math.h"

namespace clamber::apps::adsview {

/// The screen's size over the 1080 x 1920 that the windows are laid out for.
Vec2 ScreenScaling();

class GUIView : public GuiComponent {
 public:
  /// It is drawn from now on.
  void Initialize(std::string content, GuiRect rect);

  bool isEnable = false;

 protected:
  std::string _content;
  GuiRect _rect;

 private:
  void OnGui() final;
  virtual void Draw(int fontSize) = 0;
};

class GUIBox final : public GUIView {
 private:
  void Draw(int fontSize) override { Gui::Box(_rect, _content, fontSize); }
};

class GUIButton final : public GUIView {
 public:
  void Initialize(std::string content, GuiRect rect, std::function<void()> onClick);

 private:
  void Draw(int fontSize) override;

  std::function<void()> _onClick;
};

/// A text centred on its rectangle. What it shows is its text, which is kept apart from the
/// content that it was initialised with.
class GUIText final : public GUIView {
 public:
  using GUIView::Initialize;
  void Initialize(std::string content, GuiRect rect, std::string text);
  void SetText(std::string_view text) { _text = text; }

  [[nodiscard]] const std::string& text() const { return _text; }
  [[nodiscard]] const std::string& content() const { return _content; }

 private:
  void Draw(int fontSize) override;

  std::string _text;
};

/// An object with views on it and a text in the middle of the screen. It outlasts scene loads.
class Window {
 public:
  explicit Window(Ref<GameObject> windowGameObject);

  [[nodiscard]] bool isEnable() const;
  void ShowWindow(std::string_view placementName);
  void HideWindow();

 private:
  Ref<GameObject> _windowGameObject;
  Ref<GUIText> _text;
};

}  // namespace clamber::apps::adsview
