/*
 * Loads the assets that the engine and store scenes look up, registers the four builders by scene
 * name, and only then loads the home scene.
 */
#include "examples/examples.h"

#include "examples/scenes/scenes.h"
#include "platform/scene/scene.h"

namespace clamber::examples {

void StartExamples() {
  LoadEngineAssets();
  LoadStoreAssets();
  Scenes::Register(std::string(kHomeScene), BuildHomeScene);
  Scenes::Register(std::string(kEngineScene), BuildEngineScene);
  Scenes::Register(std::string(kStoreScene), BuildStoreScene);
  Scenes::Register(std::string(kAdsScene), BuildAdsScene);
  Scenes::Load(kHomeScene);
}

}  // namespace clamber::examples
