/*
 * Breaks text into lines, shrinks it if asked to, and places each letter's origin in a box with y
 * up. Widths are summed in ems and scaled by the size only at the end, so one measurement serves
 * every size. Lines are views into the decoded text, which has to outlive them.
 */
#include "platform/ui/draw/text_layout.h"

#include <algorithm>
#include <limits>

#include "platform/ui/draw/font.h"
#include "platform/ui/utf8.h"

namespace clamber {
namespace {

// In ems.
constexpr float kLineHeight = 1.22F;
constexpr float kCapHeight = 0.7F;
constexpr float kSpaceWidth = 0.33F;

constexpr float kShrinkStep = 0.94F;
constexpr float kSmallestSize = 4;

using Line = std::u32string_view;

/// The font's own space is so narrow that outlined words would run together.
float AdvanceOf(char32_t code) {
  return code == U' ' ? kSpaceWidth : Font::Of(Typeface::Text).Advance(code);
}

float WidthOf(Line line) {
  float width = 0;
  for (const char32_t code : line) width += AdvanceOf(code);
  return width;
}

/// A word that is wider than `maxWidth` gets a line of its own.
std::vector<Line> BreakIntoLines(Line text, float maxWidth) {
  std::vector<Line> lines;
  std::size_t lineStart = 0;
  // The end itself counts as a word start, so empty text gives one empty line and a final newline
  // adds another.
  for (std::size_t wordStart = 0; wordStart <= text.size();) {
    const std::size_t wordEnd = std::min(text.find_first_of(U" \n", wordStart), text.size());
    // The line ends before the space that precedes this word. If "ab cd" is too wide, "ab" is
    // pushed and "cd" starts the next line.
    if (wordStart > lineStart && WidthOf(text.substr(lineStart, wordEnd - lineStart)) > maxWidth) {
      lines.push_back(text.substr(lineStart, wordStart - 1 - lineStart));
      lineStart = wordStart;
    }
    wordStart = wordEnd + 1;
    if (wordEnd == text.size() || text[wordEnd] == U'\n') {
      lines.push_back(text.substr(lineStart, wordEnd - lineStart));
      lineStart = wordStart;
    }
  }
  return lines;
}

float HeightOf(const std::vector<Line>& lines) {
  return static_cast<float>(lines.size()) * kLineHeight;
}

float WidestOf(const std::vector<Line>& lines) {
  float widest = 0;
  for (const Line line : lines) widest = std::max(widest, WidthOf(line));
  return widest;
}

}  // namespace

float TextWidth(std::string_view text) { return WidthOf(DecodeUtf8(text)); }

void TextLayout::Update(std::string_view text, const Settings& settings) {
  if (text == _text && settings == _settings) return;
  _text = text;
  _settings = settings;

  const std::u32string codes = DecodeUtf8(text);
  const auto linesAt = [&](float size) {
    // The box is converted to ems at this size. Without wrapping only newlines break lines.
    return BreakIntoLines(
        codes, settings.wrap ? settings.box.x / size : std::numeric_limits<float>::infinity());
  };
  _size = settings.size;
  std::vector<Line> lines = linesAt(_size);
  if (settings.shrinkToFit) {
    // Smaller letters may wrap into fewer lines, so the text is broken again at each step. The
    // lower limit ends the loop even for a box without height.
    while (settings.wrap && HeightOf(lines) * _size > settings.box.y && _size > kSmallestSize) {
      _size *= kShrinkStep;
      lines = linesAt(_size);
    }
    const float widest = WidestOf(lines);
    // Then fits the widest line: 10 ems at size 30 need 300, so a box of 240 gives 24. The lines
    // are kept as they are.
    if (widest * _size > settings.box.x) _size = std::max(kSmallestSize, settings.box.x / widest);
  }

  _letters.clear();
  const float height = HeightOf(lines) * _size;
  // An alignment of 0 is the bottom and 1 the top. Text 60 high in a box of 100 has its top at 60,
  // 80 or 100 for 0, 0.5 and 1.
  const float top = (settings.box.y - height) * settings.align.y + height;
  // Centres the capitals in the line, which puts the baseline 0.96 em below its top.
  Vec2 pen{0, top - (kLineHeight + kCapHeight) / 2 * _size};
  for (const Line line : lines) {
    pen.x = (settings.box.x - WidthOf(line) * _size) * settings.align.x;
    for (const char32_t code : line) {
      // A space has nothing to draw but still moves the pen.
      if (code != U' ') _letters.push_back({code, pen});
      pen.x += AdvanceOf(code) * _size;
    }
    pen.y -= kLineHeight * _size;
  }
}

}  // namespace clamber
