/*
 * Runs an archive callback over a JSON value and turns exceptions into a logged warning and a
 * fallback result.
 */
#include "engine/saving/json_converter.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace clamber {

std::string JsonConverter::Write(const std::function<void(Archive)>& write) {
  try {
    nlohmann::json value;
    write(Archive::Writing(value));
    return value.dump();
  } catch (const std::exception& error) {
    Log::Warning("Error: {}", error.what());
    return "{ }";
  }
}

bool JsonConverter::Read(std::string_view contents, const std::function<void(Archive)>& read) {
  try {
    // `read` can throw halfway, with some fields already overwritten, which is why JsonToObject
    // hands it a copy.
    read(Archive::Reading(nlohmann::json::parse(contents)));
    return true;
  } catch (const std::exception& error) {
    Log::Warning("Error: {}", error.what());
    return false;
  }
}

}  // namespace clamber
