// The game in a window.

#include <random>

#include "content/creature/app_icon.h"
#include "content/game.h"
#include "platform/app/application.h"
#include "platform/app/command_line.h"
#include "platform/app/data_folder.h"
#include "platform/app/window_loop.h"
#include "platform/services/local/device_services.h"

namespace clamber {
namespace {

struct Flags {
  std::string dataFolder;
  Vec2Int size = Screen::kDefaultSize;
  GameOptions game;
};

void Play(const Flags& flags) {
  // A data folder that cannot be used raises DataFolderError here, before a run has begun. Locals
  // are destroyed in reverse order, so the window goes before the application's destructor
  // destroys the objects and waits for the last saves.
  Application app({.dataFolder = PrepareDataFolder(flags.dataFolder),
                   .screenSize = flags.size,
                   .seed = std::random_device()()});
  ProvideDeviceServices();
  // Before the window, so that a bad asset is reported without one flashing up.
  StartGame(flags.game);

  Window window({.title = "Clamber", .size = flags.size});
  window.SetIcon(*AppIcon());
  RunWindowLoop(app, window);
}

}  // namespace
}  // namespace clamber

int main(int argc, char** argv) {
  using namespace clamber;

  Flags flags;
  CommandLine commandLine("clamber", "Climb, collect and build with one finger.");
  commandLine.AddText({"--data-dir", "DIR", "Where progress is saved [~/.local/share/clamber]"},
                      flags.dataFolder);
  commandLine.AddSize({"--size", "WxH", "The size of the window [540x960]"}, flags.size);
  commandLine.AddText({"--level", "FILE.tmx", "Play this level instead of the game's own"},
                      flags.game.levelFile);
  // After `--help` or a mistake Parse gives a status, and main returns with it before Play has
  // touched the data folder.
  if (const auto status = commandLine.Parse(argc, argv)) return *status;

  // Run calls the lambda before it returns, so the flags captured by reference are still alive.
  return commandLine.Run([&flags] { Play(flags); });
}
