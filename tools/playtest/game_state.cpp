/*
 * Gathers one snapshot of the running game from the active scene, the log, the level's flags, the
 * currency and level assets and the player's body. A balance, level number or body that cannot be
 * found leaves zero or an empty optional, not an error.
 */
#include <array>

#include "common/levels/levels_data.h"
#include "common/player_data.h"
#include "engine/coins/currency_coins_data.h"
#include "factory/player/game_core_meta.h"
#include "gameplay/character/body_mover.h"
#include "gameplay/core/game_core.h"
#include "gameplay/flow/game_manager.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "playtest/observations.h"

namespace clamber::playtest {
namespace {

// Indexed by the number of a ball's state, so the order has to match that enum's; `at` throws for
// a number past the last name.
constexpr std::array kBallStateNames{"MidAir", "Picked", "Sticked", "Finish"};

/// What is started may be less than the whole game, so everything here may be missing.
int Balance(CurrencyType currency) {
  // The asset with the balance is found under the currency's own name.
  const auto name = kCurrencyTypeNames.at(static_cast<std::size_t>(currency));
  const auto* balance = Assets::Find<CurrencyCoinsData>(name);
  return balance != nullptr ? balance->totalCoins() : 0;
}

bool CanInput() {
  // A level's core goes first; the factory's is searched for only without one, and with neither
  // there is no input.
  if (PlayerData::gameCore) return PlayerData::gameCore->canInput;
  const auto* factoryCore = FindFirst<meta::GameCoreMeta>();
  return factoryCore != nullptr && factoryCore->canInput;
}

BodyInfo Describe(const BodyMover& body) {
  BodyInfo info{.position = body.GetMeanPosition(false), .alive = body.alive()};
  // Without a main camera `screen` keeps its initial value and the rest is still filled in.
  if (const Ref<Camera> camera = Camera::main()) {
    info.screen = camera->WorldToScreenPoint(info.position);
  }
  for (const Ref<BallMover>& ball : body.balls()) {
    info.limbs.push_back({ball->gameObject().position(),
                          kBallStateNames.at(static_cast<std::size_t>(ball->currentState())),
                          ball->alive});
  }
  return info;
}

}  // namespace

GameState ReadGameState() {
  GameState state{.scene = Scenes::activeName(),
                  .frame = Time::frame(),
                  .errors = Log::errorCount(),
                  .canInput = CanInput(),
                  .started = GameManager::isStarted(),
                  .completed = GameManager::isCompleted(),
                  .failed = GameManager::isFailed(),
                  .coins = Balance(CurrencyType::Hands),
                  .money = Balance(CurrencyType::Money),
                  .dolls = Balance(CurrencyType::Doll)};
  if (auto* levels = Assets::Find<LevelsData>("LevelsData")) {
    state.playerLevel = levels->playerLevel();
    state.idLevel = levels->idLevel();
  }
  // Stays empty while there is no player, which is not the same as a body with `alive` false.
  if (PlayerData::playerMover) state.body = Describe(*PlayerData::playerMover);
  return state;
}

}  // namespace clamber::playtest
