#include "platform/storage/save_file.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/run.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/save_problems.h"
#include "platform/storage/save_writer.h"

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

struct SaveFile::Document {
  json contents;
  Origin origin;
  /// The file was found damaged and set aside, and that has not been told yet.
  bool isDamaged = false;
  /// This run has saved it, so that the writer may be at work on the file.
  bool isWritten = false;
};

struct SaveFile::Documents {
  std::map<std::string, Document, std::less<>> byPath;
};

bool SaveFile::Read(std::string_view key, const Transfer& read) const {
  try {
    Document& document = Opened();
    for (;;) {
      const auto value = document.contents.find(key);
      if (value == document.contents.end()) {
        // A copy made before anything was saved holds nothing to restore.
        const bool isEmpty = document.contents.empty();
        if (std::exchange(document.isDamaged, false)) {
          Tell(isEmpty ? Origin::Nothing : document.origin);
        }
        return false;
      }
      try {
        read(Archive::Reading(*value));
        if (std::exchange(document.isDamaged, false)) Tell(document.origin);
        return true;
      } catch (const ArchiveError& damage) {
        const std::string problem = fmt::format("\"{}\": {}", key, damage.what());
        if (document.isWritten) {
          // What is on the disk is this run's own text by now, or will be: only the value goes.
          document.contents.erase(value);
          Log::Warning("{} is damaged ({}). That value starts afresh.", _path, problem);
          SaveProblems::Report(_path, SaveProblem::Reset);
          return false;
        }
        if (document.origin == Origin::File) {
          SetAside(_path, problem);
          document = ReadCopy();
          document.isDamaged = true;
          continue;
        }
        // The copy is no better: the defaults it is. An unreadable file has been told already.
        SetAside(CopyPath(_path), problem);
        document = {json::object(), Origin::Nothing};
        if (!SaveProblems::IsUnreadable(_path)) Tell(Origin::Nothing);
        return false;
      }
    }
  } catch (const std::system_error& error) {
    Log::Error("{} is damaged and cannot be set aside: {}", _path, error.what());
  }
  return false;
}

bool SaveFile::Write(std::string_view key, const Transfer& write) const {
  // Whatever the file holds is better than anything that this run could put over it.
  if (SaveProblems::IsUnreadable(_path)) return false;
  try {
    Document& document = Opened();
    if (std::exchange(document.isDamaged, false)) Tell(document.origin);
    if (SaveProblems::IsUnreadable(_path)) return false;
    const auto old = document.contents.find(key);
    json value = old == document.contents.end() ? json() : *old;
    write(Archive::Writing(value));
    // A scene saves much that it has just loaded.
    if (old != document.contents.end() && value == *old) return true;
    document.contents[std::string(key)] = std::move(value);
    SaveWriter::Write(_path, document.contents.dump(kIndent) + '\n', OldText::KeepAsCopy);
    document.isWritten = true;
    return true;
  } catch (const std::exception& error) {
    Log::Error("{} could not be saved: {}", _path, error.what());
    return false;
  }
}

void SaveFile::ReportOutOfRange() const {
  Log::Warning("{} has a value that is out of range. A sound one is used instead.", _path);
}

SaveFile::Document& SaveFile::Opened() const {
  auto& byPath = PerRun<Documents>().byPath;
  const auto known = byPath.find(_path);
  if (known != byPath.end()) return known->second;
  Document read = ReadDocument();
  return byPath.emplace(_path, std::move(read)).first->second;
}

SaveFile::Document SaveFile::ReadDocument() const {
  if (SaveProblems::IsUnreadable(_path)) return ReadCopy();
  std::optional<std::string> text;
  try {
    text = ReadWholeFile(_path);
  } catch (const UnreadableFileError& error) {
    SaveProblems::MarkUnreadable(_path);
    Document copy = ReadCopy();
    Log::Warning(
        "{} cannot be read ({}). It is left as it is, {} is used instead, and it will not "
        "be saved in this run.",
        _path, error.code().message(),
        copy.origin == Origin::Copy ? "its last copy" : "the defaults");
    SaveProblems::Report(_path, SaveProblem::Unreadable);
    return copy;
  }
  // A file that has never been saved has no copy either, unless it was set aside.
  if (!text) return ReadCopy();
  try {
    return {ParseDocument(*text), Origin::File};
  } catch (const std::exception& damage) {
    SetAside(_path, damage.what());
  }
  Document copy = ReadCopy();
  copy.isDamaged = true;
  return copy;
}

SaveFile::Document SaveFile::ReadCopy() const {
  const std::string copy = CopyPath(_path);
  try {
    if (const auto text = ReadWholeFile(copy)) return {ParseDocument(*text), Origin::Copy};
  } catch (const UnreadableFileError& error) {
    Log::Warning("{} cannot be read either ({}).", copy, error.code().message());
  } catch (const std::exception& damage) {
    SetAside(copy, damage.what());
  }
  return {json::object(), Origin::Nothing};
}

void SaveFile::SetAside(const std::string& path, std::string_view problem) const {
  const std::string aside = SetFileAside(path);
  Log::Warning("{} is damaged ({}). It is kept as {}.", path, problem, aside);
}

void SaveFile::Tell(Origin origin) const {
  if (origin == Origin::Copy) {
    Log::Warning("{} is restored from its last copy.", _path);
    SaveProblems::Report(_path, SaveProblem::Restored);
  } else {
    Log::Warning("{} starts afresh: the defaults are used.", _path);
    SaveProblems::Report(_path, SaveProblem::Reset);
  }
}

}  // namespace clamber
