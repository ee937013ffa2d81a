// A small program of its own, in which the parts of the engine that the game has no use for can be
// seen at work. Its first scene leads to the others.
#pragma once

#include <array>
#include <string_view>

namespace clamber::examples {

inline constexpr std::string_view kHomeScene = "Examples";
inline constexpr std::string_view kEngineScene = "Engine";
inline constexpr std::string_view kStoreScene = "Store";
inline constexpr std::string_view kAdsScene = "Ads";
/// By build index.
inline constexpr std::array kScenes{kHomeScene, kEngineScene, kStoreScene, kAdsScene};

/// In a fresh Application that has its services.
void StartExamples();

}  // namespace clamber::examples
