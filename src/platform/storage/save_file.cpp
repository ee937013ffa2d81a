#include "platform/storage/save_file.h"

#include <map>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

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
/// Far larger than any record, which takes a few kilobytes.
constexpr std::size_t kMostBytes = std::size_t{1} << 20;

json ParseDocument(const std::string& text) {
  json document = json::parse(text, [](int depth, json::parse_event_t, json&) {
    if (depth > kMaxDepth) throw ArchiveError("nested too deeply");
    return true;
  });
  if (!document.is_object()) throw ArchiveError("expected an object");
  return document;
}

bool IsLink(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

}  // namespace

struct SaveFile::Document {
  json contents = json::object();
  Origin origin = Origin::Nothing;
  /// As it was read, for a copy to be written back.
  std::string text;
  /// The file's own text is gone: it was set aside just now, or it was missing beside a copy. Until
  /// that is told.
  bool isLost = false;
  /// It was missing rather than damaged.
  bool isMissing = false;
  /// This run has handed a text of it to the writer, which may be at work on the file.
  bool isWritten = false;
  /// It was read through a link, which its first save replaces with a file of its own.
  bool isLink = false;
};

struct SaveFile::Documents {
  std::map<std::string, Document, std::less<>> byPath;
};

bool SaveFile::Read(std::string_view key, const Transfer& read) const {
  try {
    Document& document = Opened(key);
    bool isFound = false;
    while (!isFound) {
      const auto value = document.contents.find(key);
      if (value == document.contents.end()) break;
      try {
        read(Archive::Reading(*value));
        isFound = true;
      } catch (const ArchiveError& damage) {
        const std::string problem = fmt::format("\"{}\": {}", key, damage.what());
        if (document.isWritten) {
          // The file is this run's own text by now, or will be: only the value starts afresh, until
          // its owner saves another.
          Log::Warning("{} is damaged ({}). That value starts afresh.", _path, problem);
          SaveProblems::Report(_path, SaveProblem::Reset);
          return false;
        }
        if (document.origin == Origin::File) {
          document = Lose(key, problem);
          continue;
        }
        // The copy is no better: the defaults it is. An unreadable file has been told already.
        SetAside(CopyPath(_path), problem);
        document = {.isLost = document.isLost, .isMissing = document.isMissing};
      }
    }
    Settle(document);
    return isFound;
  } catch (const std::system_error& error) {
    Log::Error("{} is damaged and cannot be set aside: {}", _path, error.what());
  }
  return false;
}

bool SaveFile::Write(std::string_view key, const Transfer& write) const {
  // Whatever the file holds is better than anything that this run could put over it.
  if (SaveProblems::IsUnreadable(_path)) return false;
  try {
    Document& document = Opened(key);
    Settle(document);
    if (SaveProblems::IsUnreadable(_path)) return false;
    const auto old = document.contents.find(key);
    json value = old == document.contents.end() ? json() : *old;
    write(Archive::Writing(value));
    // A scene saves much that it has just loaded.
    if (old != document.contents.end() && value == *old) return true;
    document.contents[std::string(key)] = std::move(value);
    if (std::exchange(document.isLink, false) && !document.isWritten) {
      Log::Warning(
          "{} is a link. It is saved as a file of its own from now on, and what the link "
          "points to is left as it is.",
          _path);
      SaveProblems::Report(_path, SaveProblem::Unlinked);
    }
    // Only good text becomes the copy: the file's as this run read it whole, or this run's own,
    // which lands before this does.
    const bool isGood = document.isWritten || document.origin == Origin::File;
    SaveWriter::Write(_path, document.contents.dump(kIndent) + '\n',
                      isGood ? OldText::KeepAsCopy : OldText::Drop);
    document.isWritten = true;
    return true;
  } catch (const std::exception& error) {
    Log::Error("{} could not be saved: {}", _path, error.what());
  }
  return false;
}

void SaveFile::SaveEverythingAgain() {
  for (auto& [path, document] : PerRun<Documents>().byPath) {
    if (SaveProblems::IsUnreadable(path) || document.contents.empty()) continue;
    // Nothing in the new folder is known to be good text.
    SaveWriter::Write(path, document.contents.dump(kIndent) + '\n', OldText::Drop);
    document.isWritten = true;
  }
}

void SaveFile::ReportOutOfRange() const {
  Log::Warning("{} has a value that is out of range. A sound one is used instead.", _path);
}

SaveFile::Document& SaveFile::Opened(std::string_view key) const {
  auto& byPath = PerRun<Documents>().byPath;
  const auto known = byPath.find(_path);
  if (known != byPath.end()) return known->second;
  Document read = ReadDocument(key);
  return byPath.emplace(_path, std::move(read)).first->second;
}

SaveFile::Document SaveFile::ReadDocument(std::string_view key) const {
  if (SaveProblems::IsUnreadable(_path)) return ReadCopy(key).value_or(Document{});
  std::optional<std::string> text;
  try {
    text = ReadWholeFile(_path, kMostBytes);
  } catch (const UnreadableFileError& error) {
    SaveProblems::MarkUnreadable(_path);
    std::string copyProblem;
    Document copy = ReadCopy(key, &copyProblem).value_or(Document{});
    Log::Warning(
        "{} cannot be read ({}){}. It is left as it is, {} used instead, and it will not be "
        "saved in this run.",
        _path, error.what(),
        copyProblem.empty() ? "" : fmt::format(", and nor can its copy ({})", copyProblem),
        copy.origin == Origin::Copy ? "its last copy is" : "the defaults are");
    SaveProblems::Report(_path, SaveProblem::Unreadable);
    return copy;
  } catch (const OversizedFileError& damage) {
    return Lose(key, damage.what());
  }
  // A file that has never been saved has no copy either, unless it was lost.
  if (!text) {
    std::optional<Document> copy = ReadCopy(key);
    if (!copy) return {};
    Log::Warning("{} is missing.", _path);
    copy->isLost = true;
    copy->isMissing = true;
    return *std::move(copy);
  }
  Document document{.origin = Origin::File, .text = *std::move(text), .isLink = IsLink(_path)};
  try {
    document.contents = ParseDocument(document.text);
  } catch (const std::exception& damage) {
    return Lose(key, damage.what());
  }
  if (const auto problem = Lacks(document, key)) return Lose(key, *problem);
  if (const auto lost = Lost(document.contents, key)) return Lose(key, *lost);
  return document;
}

std::optional<SaveFile::Document> SaveFile::ReadCopy(std::string_view key,
                                                     std::string* unreadable) const {
  const std::string path = CopyPath(_path);
  std::string problem;
  try {
    const std::optional<std::string> text = ReadWholeFile(path, kMostBytes);
    if (!text) return std::nullopt;
    Document copy{.contents = ParseDocument(*text), .origin = Origin::Copy, .text = *text};
    const std::optional<std::string> lack = Lacks(copy, key);
    if (!lack) return copy;
    problem = *lack;
  } catch (const UnreadableFileError& error) {
    if (unreadable != nullptr) {
      *unreadable = error.what();
    } else {
      Log::Warning("{} cannot be read ({}).", path, error.what());
    }
    return std::nullopt;
  } catch (const std::exception& damage) {
    problem = damage.what();
  }
  SetAside(path, problem);
  return Document{};
}

SaveFile::Document SaveFile::Lose(std::string_view key, std::string_view problem) const {
  SetAside(_path, problem);
  Document copy = ReadCopy(key).value_or(Document{});
  copy.isLost = true;
  return copy;
}

std::optional<std::string> SaveFile::Lacks(const Document& document, std::string_view key) const {
  if (document.contents.empty()) return "it holds nothing";
  if (_holding != Holding::OneRecord) return std::nullopt;
  const auto record = document.contents.find(key);
  if (record == document.contents.end()) return fmt::format("it holds no \"{}\"", key);
  // Every record has fields, and writes each of them.
  if (record->is_object() && record->empty()) {
    return fmt::format("its \"{}\" holds none of its fields", key);
  }
  return std::nullopt;
}

std::optional<std::string> SaveFile::Lost(const json& contents, std::string_view key) const {
  try {
    const std::optional<std::string> text = ReadWholeFile(CopyPath(_path), kMostBytes);
    if (!text) return std::nullopt;
    const json copy = ParseDocument(*text);
    if (_holding == Holding::Keys) {
      for (const auto& [each, value] : copy.items()) {
        if (!contents.contains(each))
          return fmt::format("it has lost \"{}\", which its copy holds", each);
      }
      return std::nullopt;
    }
    // A record has no other keys to lose, but its fields are never taken away.
    const auto record = contents.find(key);
    const auto copied = copy.find(key);
    if (record == contents.end() || copied == copy.end()) return std::nullopt;
    if (!record->is_object() || !copied->is_object()) return std::nullopt;
    for (const auto& [field, value] : copied->items()) {
      if (!record->contains(field)) {
        return fmt::format("its \"{}\" has lost \"{}\", which its copy holds", key, field);
      }
    }
  } catch (const std::exception&) {
    // Whatever is wrong with the copy is seen to when it is needed.
  }
  return std::nullopt;
}

// A rename, which is the writer's to make.
void SaveFile::SetAside(const std::string& path, std::string_view problem) const {
  SaveWriter::SetAside(path, std::string(problem));
}

void SaveFile::Settle(Document& document) const {
  if (!std::exchange(document.isLost, false)) return;
  Tell(document);
  if (document.origin != Origin::Copy) return;
  // What is there now is not good text, and never becomes the copy.
  SaveWriter::Write(_path, document.text, OldText::Drop);
  document.isWritten = true;
}

void SaveFile::Tell(const Document& document) const {
  if (document.origin == Origin::Copy) {
    Log::Warning("{} is restored from its last copy.", _path);
    SaveProblems::Report(_path, document.isMissing ? SaveProblem::Missing : SaveProblem::Restored);
  } else {
    Log::Warning("{} starts afresh: the defaults are used.", _path);
    SaveProblems::Report(_path, SaveProblem::Reset);
  }
}

}  // namespace clamber
