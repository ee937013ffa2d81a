/*
 * Keeps screen and folder settings in one PerRun record, so what the setters store lasts until
 * EndRun and the next use starts from the defaults. Installed resources are located from the
 * running executable's own path.
 */
#include "platform/core/environment.h"

#include <filesystem>

#include "platform/core/run.h"

namespace clamber {
namespace {

std::string Resource(const char* name) {
  // Goes up two levels, from the file to its folder to the prefix: /opt/x/bin/game gives
  // /opt/x/share/clamber/assets. read_symlink throws if the link cannot be read.
  const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  return prefix / "share" / "clamber" / name;
}

struct Environment {
  Vec2Int screenSize = Screen::kDefaultSize;
  bool keepAwake = false;
  std::string dataFolder;
  std::string assetsFolder = Resource("assets");
};

}  // namespace

Vec2Int Screen::size() { return PerRun<Environment>().screenSize; }
// Holds each side to at least 1, so aspect() cannot divide by zero: (0, 960) is stored as (1,
// 960).
void Screen::Resize(Vec2Int size) { PerRun<Environment>().screenSize = glm::max(size, 1); }
float Screen::aspect() { return static_cast<float>(size().x) / static_cast<float>(size().y); }
bool Screen::keepAwake() { return PerRun<Environment>().keepAwake; }
void Screen::SetKeepAwake(bool keepAwake) { PerRun<Environment>().keepAwake = keepAwake; }

const std::string& Folders::data() { return PerRun<Environment>().dataFolder; }
void Folders::SetData(std::string folder) { PerRun<Environment>().dataFolder = std::move(folder); }
const std::string& Folders::assets() { return PerRun<Environment>().assetsFolder; }
void Folders::SetAssets(std::string folder) {
  PerRun<Environment>().assetsFolder = std::move(folder);
}
std::string Folders::fonts() { return Resource("fonts"); }

}  // namespace clamber
