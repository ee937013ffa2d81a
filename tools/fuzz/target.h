// Something that reads files which the game cannot trust, wrapped for the fuzzer.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace clamber::fuzz {

/// Reading alone is quick and tries many inputs; playing shows what the accepted ones do.
enum class Depth { Read, Play };

class Target {
 public:
  virtual ~Target() = default;

  /// Sound inputs to start from.
  [[nodiscard]] virtual std::vector<std::string> Seeds() const = 0;

  /// Anything that this raises is a find.
  virtual void Try(std::string_view input, Depth depth) = 0;
};

/// The input is a Tiled map.
std::unique_ptr<Target> MakeLevelTarget();

// For these two, the input's first line names a file and the rest is its text.
std::unique_ptr<Target> MakeAssetTarget();
std::unique_ptr<Target> MakeSaveTarget();

}  // namespace clamber::fuzz
