#include "platform/storage/durable_file.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace clamber {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;
constexpr std::size_t kReadChunk = 4096;

[[noreturn]] void Fail(const char* step) {
  throw std::system_error(errno, std::generic_category(), step);
}

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags)
      : _number(::open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (isOpen()) ::close(_number);
  }

  [[nodiscard]] bool isOpen() const { return _number >= 0; }
  [[nodiscard]] int number() const { return _number; }

  /// Some file systems report a failed write only here.
  void Close() {
    if (::close(std::exchange(_number, -1)) != 0) Fail("close");
  }

 private:
  int _number;
};

void WriteAndSync(const std::string& path, std::string_view text) {
  Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.isOpen()) Fail("create");
  while (!text.empty()) {
    const ssize_t written = ::write(file.number(), text.data(), text.size());
    if (written < 0 && errno != EINTR) Fail("write");
    if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::fsync(file.number()) != 0) Fail("sync");
  file.Close();
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  if (!file.isOpen()) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    Fail("open");
  }
  std::string text;
  std::array<char, kReadChunk> chunk{};
  while (const ssize_t count = ::read(file.number(), chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) Fail("read");
    if (count > 0) text.append(chunk.data(), static_cast<std::size_t>(count));
  }
  return text;
}

void ReplaceFile(const std::string& path, std::string_view text) {
  fs::create_directories(fs::absolute(path).parent_path());
  const std::string temporary = path + ".tmp";
  try {
    WriteAndSync(temporary, text);
    if (::rename(temporary.c_str(), path.c_str()) != 0) Fail("rename");
  } catch (const std::system_error&) {
    ::unlink(temporary.c_str());
    throw;
  }
}

std::string SetFileAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int copy = 2; fs::exists(aside); ++copy) {
    aside = path + "." + std::to_string(copy) + ".damaged";
  }
  fs::rename(path, aside);
  return aside;
}

}  // namespace clamber
