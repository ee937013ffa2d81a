// The game in a window.

#include <cstdlib>
#include <random>

#include "content/creature/app_icon.h"
#include "content/game.h"
#include "platform/app/application.h"
#include "platform/app/command_line.h"
#include "platform/app/data_folder.h"
#include "platform/app/frame_pacer.h"
#include "platform/assets/data_node.h"
#include "platform/render/renderer.h"
#include "platform/services/local/device_services.h"
#include "platform/window/window.h"

namespace clamber {
namespace {

struct Flags {
  std::string dataFolder;
  Vec2Int size = Screen::kDefaultSize;
  GameOptions game;
};

void Play(const Flags& flags) {
  Application app({.dataFolder = PrepareDataFolder(flags.dataFolder),
                   .screenSize = flags.size,
                   .seed = std::random_device()()});
  ProvideDeviceServices();
  // Before the window, so that a bad asset is reported without one flashing up.
  StartGame(flags.game);

  Window window({.title = "Clamber", .size = flags.size});
  window.SetIcon(*AppIcon());
  Renderer renderer;
  const std::function<void()> draw = [&] {
    if (!window.visible()) return;
    renderer.Draw();
    window.Present();
  };

  Screen::Resize(window.pixelSize());
  app.OpenFirstScene();
  for (FramePacer pacer;;) {
    const float seconds = pacer.WaitForFrame();
    if (!window.PollEvents()) return;
    app.Frame(seconds, draw);
  }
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
  if (const auto status = commandLine.Parse(argc, argv)) return *status;

  try {
    Play(flags);
    return EXIT_SUCCESS;
  } catch (const AssetError& error) {
    return commandLine.Fail(error.what(), kExitBadInput);
  } catch (const DataFolderError& error) {
    return commandLine.Fail(error.what(), kExitBadInput);
  } catch (const std::exception& error) {
    return commandLine.Fail(error.what(), EXIT_FAILURE);
  }
}
