// The scene "Meta": the toy factory. docs/factory.md gives the tour.
#pragma once

namespace clamber {

/// Needs GameData, FactoryData and the fade screen.
void BuildMetaScene();

}  // namespace clamber
