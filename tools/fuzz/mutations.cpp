/*
 * Edits a text by its lines, words and numbers without parsing it. AnyRun and AnyLine pick a
 * random Span, and MutateTokens removes, copies or overwrites what lies there. A Span holds
 * positions, so it is good only until the text next changes.
 */
#include "fuzz/mutations.h"

#include <array>
#include <string_view>
#include <vector>

namespace clamber::fuzz {
namespace {

// Sign and point belong to a number, so "-0.25" is one run. The letter e does not: "1e-7" gives
// the two runs "1" and "-7".
constexpr std::string_view kDigits = "-.0123456789";
constexpr std::string_view kLetters = "-_ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// "0" stands here twice and so comes up twice as often as any other entry.
constexpr auto kAwkwardNumbers = std::to_array<std::string_view>({"0",
                                                                  "0",
                                                                  "1",
                                                                  "-1",
                                                                  "2",
                                                                  "3",
                                                                  "7",
                                                                  "32",
                                                                  "90",
                                                                  "360",
                                                                  "1000",
                                                                  "-1000",
                                                                  "100000",
                                                                  "0.01",
                                                                  "1e-7",
                                                                  "1e-40",
                                                                  "1e9",
                                                                  "3e38",
                                                                  "1e300",
                                                                  "2147483647",
                                                                  "-2147483648",
                                                                  "9223372036854775807",
                                                                  "-9223372036854775808"});

struct Span {
  std::size_t start = 0;
  std::size_t length = 0;
};

/// Any one run of those characters; an empty one if there is none.
Span AnyRun(const std::string& text, std::string_view characters, RandomGenerator& random) {
  std::vector<Span> runs;
  // Each search starts where the last run ended. With kDigits, "x=10 y=-2" gives the runs {2, 2}
  // and {7, 2}.
  for (std::size_t end = 0, start = 0;
       (start = text.find_first_of(characters, end)) != std::string::npos;) {
    // A run that reaches the end of the text has no character after it; the npos found then
    // becomes the text's size.
    end = std::min(text.find_first_not_of(characters, start), text.size());
    runs.push_back({start, end - start});
  }
  return runs.empty() ? Span() : runs[random.Range(0, static_cast<int>(runs.size()))];
}

// A line is taken with the line break before it: "a\nb\nc" offers "\nb" and "\nc". The opening
// line is thus left alone, which keeps the file name that asset and save inputs begin with. A text
// without line breaks counts as one line.
Span AnyLine(const std::string& text, RandomGenerator& random) {
  const std::size_t start = AnyRun(text, "\n", random).start;
  return {start, std::min(text.find('\n', start + 1), text.size()) - start};
}

}  // namespace

void MutateTokens(std::string& text, RandomGenerator& random) {
  const auto replace = [&text](Span span, const std::string& with) {
    text.replace(span.start, span.length, with);
  };
  const auto textOf = [&text](Span span) { return text.substr(span.start, span.length); };

  // Makes nine kinds, 0 to 8. The four named ones get one chance in nine each, and the other five
  // all put in an awkward number.
  enum Kind { DropLine, RepeatLine, SwapWord, SwapNumber, kKinds = SwapNumber * 3 };
  const int kind = random.Range(0, kKinds);
  if (kind == DropLine) {
    replace(AnyLine(text, random), "");
  } else if (kind == RepeatLine) {
    const std::string line = textOf(AnyLine(text, random));
    // The copy brings its own line break, so it lands as a whole line: "\nb" put in at 3 turns
    // "a\nb\nc" into "a\nb\nb\nc".
    text.insert(AnyLine(text, random).start, line);
  } else if (kind == SwapWord || kind == SwapNumber) {
    const std::string_view characters = kind == SwapWord ? kLetters : kDigits;
    // Copied out before the text changes. The word or number also stays where it was, so it ends
    // up in two places, or nothing changes if the same run is picked twice.
    const std::string other = textOf(AnyRun(text, characters, random));
    replace(AnyRun(text, characters, random), other);
  } else {
    const int choice = random.Range(0, static_cast<int>(kAwkwardNumbers.size()));
    // In a text without digits the run is empty and sits at 0, so the number is put in at the
    // front.
    replace(AnyRun(text, kDigits, random), std::string(kAwkwardNumbers.at(choice)));
  }
}

}  // namespace clamber::fuzz
