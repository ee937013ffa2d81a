#include "e2e/game_test.h"

#include <filesystem>

#include "platform/core/log.h"

namespace clamber {

playtest::Driver& GameTest::Launch(playtest::DriverSettings settings) {
  ExpectNoErrors();
  settings.dataFolder = dataFolder.path();
  if (_assets) settings.assetsFolder = _assets->path();
  return game.emplace(std::move(settings));
}

void GameTest::Restart() {
  ExpectNoErrors();
  game->Restart();
}

void GameTest::TearDown() {
  ExpectNoErrors();
  game.reset();
}

void GameTest::EditAsset(const std::string& file, std::string_view from, std::string_view to) {
  if (!_assets) {
    std::filesystem::copy(Folders::assets() + "/", _assets.emplace().path(),
                          std::filesystem::copy_options::recursive);
  }
  std::string text = _assets->Read(file);
  const std::size_t place = text.find(from);
  ASSERT_NE(place, std::string::npos) << file << " does not contain " << from;
  _assets->Write(file, text.replace(place, from.size(), to));
}

void GameTest::ExpectNoErrors() const {
  if (!game) return;
  EXPECT_EQ(Log::errorCount(), 0) << "Errors were logged; see above";
}

}  // namespace clamber
