#include "platform/services/local/event_journal.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/environment.h"
#include "platform/core/log.h"

namespace clamber {
namespace {

constexpr const char* kFileName = "analytics.jsonl";
constexpr const char* kOldFileName = "analytics.old.jsonl";

bool Append(const std::filesystem::path& folder, const std::string& line) {
  const auto file = folder / kFileName;
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) {
    std::filesystem::create_directories(folder, error);
  } else if (size + line.size() > EventJournal::kMaxFileBytes) {
    std::filesystem::rename(file, folder / kOldFileName, error);
  }
  if (error) return false;
  std::ofstream stream(file, std::ios::app | std::ios::binary);
  return static_cast<bool>(stream << line << std::flush);
}

}  // namespace

nlohmann::ordered_json JournalEntry::ToJson() const {
  auto values = nlohmann::ordered_json::object();
  for (const EventParam& param : params) {
    std::visit([&](const auto& value) { values[param.name] = value; }, param.value);
  }
  return {{"sdk", sdk}, {"name", name}, {"params", std::move(values)}};
}

std::string JournalEntry::ToString() const {
  return ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void EventJournal::Record(const JournalEntry& entry) {
  if (!Append(Folders::data(), entry.ToString() + '\n') && !_warned) {
    _warned = true;
    Log::Warning("Cannot write {}/{}", Folders::data(), kFileName);
  }
  onRecorded.Invoke(entry);
}

}  // namespace clamber
