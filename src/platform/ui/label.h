// Text in its widget's rectangle. Lengths are in canvas units.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/ui/draw/text_layout.h"
#include "platform/ui/graphic.h"

namespace clamber {

class Label final : public Graphic {
 public:
  struct Config {
    std::string text;  ///< UTF-8; a line feed starts a new line.
    float size = 28;   ///< Of the em.
    Color color;
    Vec2 align{0.5F, 0.5F};  ///< The point of the rectangle that the text leans to; see `anchor`.
    float weight = 0;        ///< Fattens each stroke by this much on either side.
    float outline = 0;       ///< From the unfattened stroke; at most a sixth of the size.
    Color outlineColor = kBlack;
    float drop = 0;  ///< The outline is repeated this far below, like the side of a thick letter.
    bool wrap = false;
    bool shrinkToFit = true;  ///< In width, and when wrapping in height too.
  } config;

  [[nodiscard]] const std::string& text() const { return config.text; }
  void SetText(std::string_view text) { config.text = text; }
  void SetText(std::int64_t number);

  [[nodiscard]] Color color() const { return config.color; }
  void SetColor(Color color) { config.color = color; }

  void Draw(DrawList& list, const Placement& placement) const override;

  /// The box round the ink of its letters and their outlines, in the widget's own space; empty for
  /// no text.
  [[nodiscard]] Rect InkRect(const Placement& placement) const;

 private:
  /// Lays the text out for `placement`, and answers the box it is laid out in.
  Rect LayOut(const Placement& placement) const;

  mutable TextLayout _layout;
};

}  // namespace clamber
