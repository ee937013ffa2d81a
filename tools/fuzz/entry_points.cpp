// What libFuzzer calls. It leaves flags with two dashes to us; docs/testing.md lists them.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <span>

#include <fmt/core.h>

#include "fuzz/mutations.h"
#include "fuzz/target.h"

namespace {

using namespace clamber::fuzz;

// A draw of 0.7 or more goes to libFuzzer's own byte mutations, a lower one to MutateTokens.
constexpr float kTokenMutationShare = 0.7F;
constexpr int kMostTokenMutations = 3;

std::unique_ptr<Target> target;
Depth depth = Depth::Read;

void WriteSeeds(std::string_view folder) {
  int count = 0;
  for (const std::string& seed : target->Seeds()) {
    std::ofstream(fmt::format("{}/seed-{}", folder, ++count), std::ios::binary) << seed;
  }
}

}  // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

// Runs once, before any input is tried. When several targets are named, the last one wins, and
// without --play the depth stays at Read.
int LLVMFuzzerInitialize(const int* argc, char*** argv) {
  constexpr std::string_view kSeedsFlag = "--seeds=";
  std::string_view seedsFolder;
  for (const std::string_view flag : std::span(*argv, *argc)) {
    if (flag == "--levels") target = MakeLevelTarget();
    if (flag == "--assets") target = MakeAssetTarget();
    if (flag == "--saves") target = MakeSaveTarget();
    if (flag == "--play") depth = Depth::Play;
    if (flag.starts_with(kSeedsFlag)) seedsFolder = flag.substr(kSeedsFlag.size());
  }
  if (!target) {
    fmt::print(stderr, "fuzz: choose one of --levels, --assets and --saves\n");
    std::exit(EXIT_FAILURE);
  }
  // The folder has to exist already, as opening a file makes no folders. Fuzzing goes on after the
  // seeds are written.
  if (!seedsFolder.empty()) WriteSeeds(seedsFolder);
  return 0;
}

int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  // Nothing is caught here, so an exception out of Try ends the process and libFuzzer reports the
  // input.
  target->Try({data, size}, depth);
  return 0;
}

std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize,
                                    unsigned seed) {
  clamber::RandomGenerator random(seed);
  if (random.Value() >= kTokenMutationShare) return LLVMFuzzerMutate(data, size, maxSize);
  std::string text(data, size);
  // Range leaves out its upper end, so `left` starts at 0, 1 or 2 and the text gets one to three
  // changes.
  for (int left = random.Range(0, kMostTokenMutations); left >= 0; --left) {
    MutateTokens(text, random);
  }
  // A text that has outgrown the buffer is cut at `maxSize`; copy answers how many bytes it wrote,
  // which is the new size.
  return text.copy(data, maxSize);
}
}
