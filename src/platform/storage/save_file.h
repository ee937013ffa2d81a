// A save file: one JSON object from key to value. Nothing here throws because of the disk.
//
// The file is read once a run, when it is first used, and from then on the document in memory is
// the one that counts: a save changes it there and hands its text to the SaveWriter, whose thread
// puts it on the disk. Each write keeps the text before it as the file's copy. A damaged file is
// set aside under another name, and reads then go to the copy, or give their defaults if it is
// damaged too. A file that cannot be read is left alone: its copy or the defaults stand in for it,
// and it is not written again in that run. Either is logged, and reported once to SaveProblems for
// the player. A failed write leaves the old file whole, and waits with the writer until it can
// land.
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
  explicit SaveFile(std::string path) : _path(std::move(path)) {}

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

 private:
  using Transfer = std::function<void(Archive)>;

  [[nodiscard]] bool Read(std::string_view key, const Transfer& read) const;
  [[nodiscard]] bool Write(std::string_view key, const Transfer& write) const;

  enum class Origin { File, Copy, Nothing };
  struct Document;
  struct Documents;

  /// This run's document of the file, read on first use.
  [[nodiscard]] Document& Opened() const;
  /// The file, or else its copy, or else an empty object. A damaged one is set aside.
  [[nodiscard]] Document ReadDocument() const;
  [[nodiscard]] Document ReadCopy() const;
  void SetAside(const std::string& path, std::string_view problem) const;
  /// Logs and reports what became of a damaged file, which now reads from `origin`.
  void Tell(Origin origin) const;

  std::string _path;
};

}  // namespace clamber
