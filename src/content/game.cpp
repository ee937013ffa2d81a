#include "content/game.h"

namespace clamber {
namespace {

void LoadAssets([[maybe_unused]] const GameOptions& options) {}

void RegisterScenes() {}

}  // namespace

void StartGame(const GameOptions& options) {
  LoadAssets(options);
  RegisterScenes();
}

}  // namespace clamber
