// The first scene. It starts the outside services, asks for consent, and leaves behind the objects
// that serve both modes for the rest of the run.
#pragma once

#include <string_view>

namespace clamber {

inline constexpr std::string_view kLoadingScene = "Loading";

void BuildLoadingScene();

}  // namespace clamber
