// Draws the game's icon into a PNG file.

#include <cstdio>
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "content/creature/app_icon.h"

// Needs exactly one argument besides the program's name, hence the 2. What drawing or saving
// throws becomes a line on stderr and a failing exit status.
int main(int argc, char** argv) {
  constexpr int kStoreSize = 512;
  if (argc != 2) {
    fmt::print(stderr, "Usage: app_icon FILE.png\n");
    return EXIT_FAILURE;
  }
  try {
    clamber::AppIcon(kStoreSize)->SavePng(argv[1]);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "app_icon: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
