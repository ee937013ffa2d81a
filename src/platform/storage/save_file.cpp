#include "platform/storage/save_file.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/durable_file.h"

namespace clamber {
namespace {

using nlohmann::json;

constexpr int kIndent = 2;
/// Far deeper than any record. Writing a document back recurses, so it needs some limit.
constexpr int kMaxDepth = 32;

json ParseDocument(const std::string& text) {
  json document = json::parse(text, [](int depth, json::parse_event_t, json&) {
    if (depth > kMaxDepth) throw ArchiveError("nested too deeply");
    return true;
  });
  if (!document.is_object()) throw ArchiveError("expected an object");
  return document;
}

}  // namespace

bool SaveFile::Read(std::string_view key, const Transfer& read) const {
  try {
    const json document = ReadDocument();
    const auto value = document.find(key);
    if (value == document.end()) return false;
    try {
      read(Archive::Reading(*value));
      return true;
    } catch (const ArchiveError& damage) {
      SetAside(fmt::format("\"{}\": {}", key, damage.what()));
    }
  } catch (const std::system_error& error) {
    Log::Error("{} is damaged and cannot be set aside: {}", _path, error.what());
  }
  return false;
}

bool SaveFile::Write(std::string_view key, const Transfer& write) const {
  try {
    const json stored = ReadDocument();
    json document = stored;
    write(Archive::Writing(document[std::string(key)]));
    // Syncing is the dearest thing that a frame can do, and a scene saves much that it just loaded.
    if (document != stored) ReplaceFile(_path, document.dump(kIndent) + '\n');
    return true;
  } catch (const std::exception& error) {
    Log::Error("{} could not be saved: {}", _path, error.what());
    return false;
  }
}

void SaveFile::ReportOutOfRange() const {
  Log::Warning("{} has a value that is out of range. A sound one is used instead.", _path);
}

json SaveFile::ReadDocument() const {
  try {
    if (const auto text = ReadWholeFile(_path)) return ParseDocument(*text);
  } catch (const std::exception& damage) {
    SetAside(damage.what());
  }
  return json::object();
}

void SaveFile::SetAside(std::string_view problem) const {
  const std::string aside = SetFileAside(_path);
  Log::Warning("{} is damaged ({}). It is kept as {}, and the defaults are used.", _path, problem,
               aside);
}

}  // namespace clamber
