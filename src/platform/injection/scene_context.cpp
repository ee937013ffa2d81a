/*
 * Fills the container first, since Construct may look up any binding.
 */
#include "platform/injection/scene_context.h"

namespace clamber {

void SceneContext::OnCreate() {
  for (const auto& installer : config.installers) installer->InstallBindings(_container);
  _container.Inject(Scenes::top());
}

}  // namespace clamber
