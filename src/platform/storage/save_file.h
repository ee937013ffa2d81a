// A save file: one JSON object from key to value. Nothing here throws because of the disk.
//
// The file is read once a run, when it is first used, and from then on the document in memory is
// the one that counts: a save changes it there and hands its text to the SaveWriter, whose thread
// puts it on the disk.
//
// Each write keeps the text before it as the file's copy, if this run read that text whole as the
// file's, or wrote it. A damaged file is set aside under another name, and reads then go to the
// copy, or give their defaults if it is damaged too; a missing file with a copy goes to the copy as
// well. A copy that stands in for its file is written back in its place. A file that cannot be read
// is left alone: its copy or the defaults stand in for it, and it is not written again in that run,
// even if it can be read later on, since what it holds may differ from what the run went on with.
// A copy that cannot be read is left alone too, and reads go past it.
// Each is logged, and reported once to SaveProblems for the player. A failed write leaves the old
// file whole, and waits with the writer until it can land.
//
// Damage is whatever the file's owner cannot take: text that is not an object of the expected
// values, more than a megabyte of it, or an object that has lost a key. Keys are never removed, so
// a file holds each key that its copy holds, and at least one. Nor are a record's fields: a record
// holds at least one, and each that its copy holds.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/storage/archive.h"

namespace clamber {

class SaveFile {
 public:
  /// What a file holds, which tells a file that has lost its value from one that never had it.
  enum class Holding {
    /// Values that are saved one by one: a key that the file lacks has never been saved.
    Keys,
    /// One record under the key in the file's name: a file without it is damaged.
    OneRecord,
  };

  explicit SaveFile(std::string path, Holding holding = Holding::Keys)
      : _path(std::move(path)), _holding(holding) {}

  /// The value under `key`, read over `defaults`. Empty if it is missing or damaged.
  template <class T>
  [[nodiscard]] std::optional<T> Find(std::string_view key, T defaults = {}) const {
    if (!Read(key, [&defaults](Archive archive) { archive.Value(defaults); })) return std::nullopt;
    return defaults;
  }

  template <class T>
  [[nodiscard]] T Load(std::string_view key, const T& fallback) const {
    return Find(key, fallback).value_or(fallback);
  }

  /// Keeps the file's other keys, and answers whether the value is to be saved: not for a file that
  /// cannot be read, nor for a value that cannot be written.
  template <class T>
  bool Save(std::string_view key, T value) const {
    return Write(key, [&value](Archive archive) { archive.Value(value); });
  }

  [[nodiscard]] bool KeyExists(std::string_view key) const {
    return Read(key, [](Archive) {});
  }

  /// For an owner that has found a value which makes no sense, and gets by without it.
  void ReportOutOfRange() const;

  /// Hands every file that this run holds to the writer once more, as it is in memory: for a folder
  /// that has been taken away, and holds only what was saved since. A file that cannot be read is
  /// left out, as always.
  static void SaveEverythingAgain();

 private:
  using Transfer = std::function<void(Archive)>;

  [[nodiscard]] bool Read(std::string_view key, const Transfer& read) const;
  [[nodiscard]] bool Write(std::string_view key, const Transfer& write) const;

  enum class Origin { File, Copy, Nothing };
  struct Document;
  struct Documents;

  /// This run's document of the file, read on first use, by a first use of `key`.
  [[nodiscard]] Document& Opened(std::string_view key) const;
  /// The file, or else its copy, or else an empty object. A damaged one is set aside.
  [[nodiscard]] Document ReadDocument(std::string_view key) const;
  /// Empty if there is no copy at all. A copy that cannot be read is logged, or else said in
  /// `unreadable`.
  [[nodiscard]] std::optional<Document> ReadCopy(std::string_view key,
                                                 std::string* unreadable = nullptr) const;
  /// Sets the file aside, and answers what stands in for it.
  [[nodiscard]] Document Lose(std::string_view key, std::string_view problem) const;
  /// What is wrong with a document that holds what it should hold in itself.
  [[nodiscard]] std::optional<std::string> Lacks(const Document& document,
                                                 std::string_view key) const;
  /// What the file has lost that its copy holds: a key, or a field of its record.
  [[nodiscard]] std::optional<std::string> Lost(const nlohmann::json& contents,
                                                std::string_view key) const;
  void SetAside(const std::string& path, std::string_view problem) const;
  /// Once for a lost file: logs and reports what became of it, and puts the copy's text back in its
  /// place if that is what it reads from now.
  void Settle(Document& document) const;
  void Tell(const Document& document) const;

  std::string _path;
  Holding _holding;
};

}  // namespace clamber
