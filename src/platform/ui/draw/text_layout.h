// Breaks a text into lines and places its letters in a box. It keeps the result until it is asked
// for something different, so a label that does not change is laid out once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace clamber {

/// Of one line, in ems.
float TextWidth(std::string_view text);

class TextLayout {
 public:
  struct Settings {
    Vec2 box;
    float size = 0;
    Vec2 align;
    bool wrap = false;
    bool shrinkToFit = false;

    bool operator==(const Settings&) const = default;
  };

  struct Letter {
    char32_t code = 0;
    Vec2 origin;  ///< On the baseline, from the box's bottom left corner.
  };

  void Update(std::string_view text, const Settings& settings);

  [[nodiscard]] const std::vector<Letter>& letters() const { return _letters; }
  /// The size of the em after shrinking.
  [[nodiscard]] float size() const { return _size; }

 private:
  std::string _text;
  Settings _settings;
  std::vector<Letter> _letters;
  float _size = 0;
};

}  // namespace clamber
