# Most of a cold build goes on reading the same library headers, so the presets that are built from
# cold precompile them. The dev preset does not: ccache serves it better, and it shows a missing
# include. Include this file after every target has been made.

option(CLAMBER_PRECOMPILE "Precompile the common library headers" OFF)
if(NOT CLAMBER_PRECOMPILE)
  return()
endif()

set(headers
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string>
    <vector> <fmt/core.h> <glm/gtc/quaternion.hpp>)

# Targets share a precompiled header when they are compiled with the same flags.
target_precompile_headers(clamber_platform PRIVATE ${headers})
target_precompile_headers(clamber_engine PRIVATE ${headers})
target_precompile_headers(clamber_test_support PRIVATE ${headers} <gmock/gmock.h>)

function(clamber_reuse_headers folder owner)
  get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(own_headers ${target} PRECOMPILE_HEADERS)
    if(NOT own_headers)
      target_precompile_headers(${target} REUSE_FROM ${owner})
    endif()
  endforeach()
endfunction()

clamber_reuse_headers(src clamber_engine)
clamber_reuse_headers(tools clamber_engine)
clamber_reuse_headers(examples clamber_engine)
clamber_reuse_headers(tests clamber_test_support)
