/*
 * Keeps progress marks in Preferences, with flags stored as the integer 1, and reads one switch
 * from the debug console.
 */
#include "common/player_data.h"

#include "platform/console/debug_console.h"
#include "platform/storage/preferences.h"

namespace clamber {
namespace {

constexpr std::string_view kLastPlayerLevel = "lastPlayerLevel";
constexpr std::string_view kFactoryTutorialDone = "factoryTutorialDone";
constexpr std::string_view kTutorialDone = "tutorialDone";
// A key of its own: closing a pop-up does not make tutorialDone() true.
constexpr std::string_view kTutorialClosed = "tutorial";

}  // namespace

// The fallback of -1 matches no player level, as those count from 1.
int PlayerData::lastPlayerLevel() { return Preferences::GetInt(kLastPlayerLevel, -1); }

void PlayerData::SetLastPlayerLevel(int playerLevel) {
  Preferences::SetInt(kLastPlayerLevel, playerLevel);
}

bool PlayerData::factoryTutorialDone() { return Preferences::GetInt(kFactoryTutorialDone) == 1; }

void PlayerData::SetFactoryTutorialDone() { Preferences::SetInt(kFactoryTutorialDone, 1); }

bool PlayerData::tutorialDone() { return Preferences::GetInt(kTutorialDone) == 1; }

void PlayerData::SetTutorialClosed() { Preferences::SetInt(kTutorialClosed, 1); }

bool PlayerData::showFPS() {
  // Looked up by exact name at each call; without such a variable the answer is false.
  for (const ConsoleVariable& variable : DebugConsole::variables()) {
    if (variable.name == "Show ADS") return *variable.value;
  }
  return false;
}

}  // namespace clamber
