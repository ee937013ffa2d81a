// The game's chunky, springy buttons. `name` is what tests and the playtest driver tap.
#pragma once

#include <string>

#include "common/ui/blob_button.h"
#include "content/ui/kit.h"

namespace clamber {

struct ButtonLook {
  Color color = theme::kGreen;
  Icon icon = Icon::None;
  std::string text;
};

/// Of a button that stands for the main action of a dialog.
inline constexpr Vec2 kWideButton{320, 84};

/// The layout's size must be fixed. With only an icon, that is centred; with text too, the icon is
/// beside it on a wide button and above it on a squarish one. Its parts are the descendants
/// "face", "icon" and "caption".
BlobButton& AddButton(GameObject& parent, std::string name, const Layout& layout,
                      const ButtonLook& look);

/// The square button at the left of the top row; slot 0 is the leftmost.
BlobButton& AddCornerButton(GameObject& parent, std::string name, Icon icon,
                            Color color = theme::kBlue, int slot = 0);

struct PriceButton {
  BlobButton& button;
  Image& currency;
  Label& price;
};

/// A wide button that reads: text, emblem, price.
PriceButton AddPriceButton(GameObject& parent, std::string name, const Layout& layout,
                           const std::string& text, Sprite currency, Color color = theme::kYellow);

/// Plain text that can be tapped, for a link or the lesser choice of a dialog.
BlobButton& AddTextButton(GameObject& parent, std::string name, const Layout& layout,
                          std::string text, Color color = theme::kMuted);

/// Repaints a button that was made here.
void SetButtonColor(GameObject& button, Color color);

/// Marks a button with a small disc on its top right corner.
GameObject& AddBadge(GameObject& button, Icon icon, Color color);

/// The badge that says a button plays a video.
GameObject& AddVideoBadge(GameObject& button);

/// Stacks its visible children, each a kWideButton, in the middle of what is left of a dialog
/// below `top`, which is measured from its top edge.
GameObject& AddButtonColumn(GameObject& dialog, float top);

/// Makes a click call `(owner.*handler)()`.
template <class Owner>
BlobButton& OnClick(BlobButton& button, Owner& owner, void (Owner::*handler)()) {
  button.onClick.Listen(owner, [&owner, handler] { (owner.*handler)(); });
  return button;
}

}  // namespace clamber
