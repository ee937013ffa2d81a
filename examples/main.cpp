// The examples in a window.

#include "examples/examples.h"
#include "platform/app/application.h"
#include "platform/app/command_line.h"
#include "platform/app/data_folder.h"
#include "platform/app/window_loop.h"
#include "platform/services/local/device_services.h"

int main(int argc, char** argv) {
  using namespace clamber;

  // Declared first to outlive the parser and the lambda, which both refer to it: parsing fills it
  // in, and the run reads it.
  std::string dataFolder;
  CommandLine commandLine("examples", "Small scenes that show how to use Clamber's engine.");
  commandLine.AddText(
      {"--data-dir", "DIR", "Where the examples save [~/.local/share/clamber-examples]"},
      dataFolder);
  if (const auto status = commandLine.Parse(argc, argv)) return *status;

  return commandLine.Run([&dataFolder] {
    // The order matters: the services and the first scene need the application, and the window,
    // declared last, is destroyed before it.
    Application app({.dataFolder = PrepareDataFolder(dataFolder, "clamber-examples")});
    ProvideDeviceServices();
    examples::StartExamples();
    Window window({.title = "Clamber examples", .size = Screen::kDefaultSize});
    RunWindowLoop(app, window);
  });
}
