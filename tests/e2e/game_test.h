#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "playtest/journeys.h"
#include "support/app_test.h"

namespace clamber {

/// The whole game on a fresh installation, played by touches. A test fails if the game has logged
/// an error by the time it ends or restarts.
class GameTest : public testing::Test {
 protected:
  /// Starts the game at its loading scene. The folders in `settings` are filled in.
  playtest::Driver& Launch(playtest::DriverSettings settings = {});
  void Restart();
  /// Quits the game and empties its data folder, saves and preferences alike, as on a fresh
  /// installation.
  void Reinstall();
  void TearDown() override;

  /// Before Launch: replaces the first `from` in a file of a private copy of the assets.
  void EditAsset(const std::string& file, std::string_view from, std::string_view to);

  TempFolder dataFolder;
  std::optional<playtest::Driver> game;

 private:
  void ExpectNoErrors() const;

  std::optional<TempFolder> _assets;
};

/// A modal panel is shown, and it darkens and covers everything else: each other widget on the
/// screen is drawn before a shade that covers it, the banner included, and no press reaches one.
/// A shade that lets touches through may pass them only to the joystick.
void ExpectAModalOverAll();

}  // namespace clamber
