// The scenes of the examples, and the data assets that they need, which are loaded once a run.
#pragma once

namespace clamber::examples {

/// Also starts the ad simulator and the analytics, the first time.
void BuildHomeScene();

/// A level that is won or lost by dragging a cube.
void LoadEngineAssets();
void BuildEngineScene();

/// The product store and its random purchase.
void LoadStoreAssets();
void BuildStoreScene();

/// A button for each ad and each event.
void BuildAdsScene();

}  // namespace clamber::examples
