#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "playtest/observations.h"

namespace clamber::playtest {

GameState ReadGameState() {
  return {.scene = Scenes::activeName(), .frame = Time::frame(), .errors = Log::errorCount()};
}

}  // namespace clamber::playtest
