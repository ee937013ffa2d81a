// A disk with no room left, for the tests of saves that fail.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace clamber {

/// While it lives, no file of this process can grow, so every save fails for want of room. The
/// signal that a write past the limit raises is ignored, so that the write fails instead.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_limit);
    const rlimit none{0, _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _handler);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit _limit{};
};

}  // namespace clamber
