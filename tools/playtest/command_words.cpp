/*
 * Reads a line from the front: taking a word cuts it off `_rest` and trims what remains, so the
 * next word starts at the first character. The words handed out are views into the caller's text,
 * which therefore has to outlive them and this object. Refusals end in one function that throws.
 */
#include "playtest/command_words.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "playtest/driver.h"

namespace clamber::playtest {
namespace {

constexpr std::string_view kSpace = " \t\r";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

CommandWords::CommandWords(std::string_view line) : _rest(Trimmed(line)) {}

std::string_view CommandWords::Peek() const { return _rest.substr(0, _rest.find_first_of(kSpace)); }

std::string_view CommandWords::Word(std::string_view expected) {
  const std::string_view word = Peek();
  // As `_rest` is trimmed, an empty word means that the line has run out.
  if (word.empty()) Refuse(expected, word);
  _rest = Trimmed(_rest.substr(word.size()));
  return word;
}

std::string_view CommandWords::OneOf(std::initializer_list<std::string_view> choices) {
  const std::string expected = fmt::format("one of {}", fmt::join(choices, ", "));
  const std::string_view word = Word(expected);
  if (std::find(choices.begin(), choices.end(), word) == choices.end()) Refuse(expected, word);
  return word;
}

// Peeks first, so that a different word stays in place for the next read.
bool CommandWords::Take(std::string_view word) { return Peek() == word && Word(word) == word; }

std::string_view CommandWords::Rest(std::string_view expected) {
  if (empty()) Refuse(expected, _rest);
  return std::exchange(_rest, {});
}

void CommandWords::End() const {
  if (!empty()) Refuse("the end of the line", _rest);
}

void CommandWords::Refuse(std::string_view expected, std::string_view found) {
  if (found.empty()) throw DriverError(fmt::format("Expected {}", expected));
  throw DriverError(fmt::format("Expected {}, not \"{}\"", expected, found));
}

}  // namespace clamber::playtest
