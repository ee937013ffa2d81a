/*
 * Wraps CLI11 so that a mistake ends as one line on standard error and an exit status. The typed
 * Add methods all go through Add, which turns a refused value into a validation error. Targets are
 * written during Parse, so flags have to be added before it. Parse and Run catch what is thrown
 * and report it through Fail.
 */
#include "platform/app/command_line.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "platform/app/data_folder.h"
#include "platform/assets/data_node.h"

namespace clamber {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// "540x960" is cut at the "x" into 540 and 960. A text without an "x", or a side outside the
// limits such as the 32 in "32x960", gives nothing.
std::optional<Vec2Int> ParseSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const auto width = ParseNumber(text.substr(0, cross), kSmallestSide, kLargestSide);
  const auto height = ParseNumber(text.substr(cross + 1), kSmallestSide, kLargestSide);
  if (!width || !height) return std::nullopt;
  return Vec2Int(*width, *height);
}

}  // namespace

struct CommandLine::Parser : CLI::App {
  using CLI::App::App;
};

// CLI::App takes the description first and the name second, the reverse of this constructor.
CommandLine::CommandLine(std::string program, std::string description)
    : _parser(std::make_unique<Parser>(std::move(description), std::move(program))) {
  // The version macro has to be a string literal, since it is joined to the space before it at
  // compile time.
  _parser->set_version_flag("--version", _parser->get_name() + " " CLAMBER_VERSION);
}

// Defined here because the unique_ptr can only delete Parser where the type is complete.
CommandLine::~CommandLine() = default;

void CommandLine::AddText(const Flag& flag, std::string& target) {
  Add(flag, "a value", [&target](std::string_view text) {
    target = text;
    return !text.empty();
  });
}

void CommandLine::AddSize(const Flag& flag, Vec2Int& target) {
  const auto expected = fmt::format("WIDTHxHEIGHT, each {} to {}", kSmallestSide, kLargestSide);
  Add(flag, expected, [&target](std::string_view text) {
    const auto size = ParseSize(text);
    // A refused text leaves the target at its earlier value.
    target = size.value_or(target);
    return size.has_value();
  });
}

void CommandLine::Add(const Flag& flag, const std::string& expected,
                      const std::function<bool(std::string_view)>& take) {
  // Everything is captured by copy, because the flag and the texts are often temporaries that are
  // gone when Parse calls this.
  const auto check = [name = flag.name, expected, take](const std::string& text) {
    if (take(text)) return;
    throw CLI::ValidationError(name, fmt::format("expected {}, not \"{}\"", expected, text));
  };
  _parser->add_option_function<std::string>(flag.name, check, flag.help)
      ->type_name(flag.value)
      ->required(flag.required);
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) {
  try {
    _parser->parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& helpOrVersion) {
    // Success is itself a ParseError, so its handler has to come first, or the help would be
    // reported as a mistake. The call prints the text and gives the status.
    return _parser->exit(helpOrVersion);
  } catch (const CLI::ParseError& error) {
    return Fail(error.what(), kExitBadInput);
  }
}

int CommandLine::Run(const std::function<void()>& program) const {
  try {
    program();
    return EXIT_SUCCESS;
  } catch (const AssetError& error) {
    // Handlers are tried in order, so bad input gets its own status before the general handler can
    // answer EXIT_FAILURE.
    return Fail(error.what(), kExitBadInput);
  } catch (const DataFolderError& error) {
    return Fail(error.what(), kExitBadInput);
  } catch (const std::exception& error) {
    return Fail(error.what(), EXIT_FAILURE);
  }
}

int CommandLine::Fail(std::string_view problem, int status) const {
  std::string line(problem);
  // Messages from below may span several lines, which would break the promise of one.
  std::replace(line.begin(), line.end(), '\n', ' ');
  fmt::print(stderr, "{}: {}\n", _parser->get_name(), line);
  return status;
}

}  // namespace clamber
