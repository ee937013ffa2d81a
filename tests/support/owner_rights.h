// Lets a test that runs as root meet the file permissions that a player's own account meets: while
// one lives, this thread, and the threads that it starts, may no longer read or write past them.
#pragma once

#include <array>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace clamber {

class OwnerRights {
 public:
  OwnerRights() {
    syscall(SYS_capget, &_header, _rights.data());
    auto fewer = _rights;
    fewer[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &_header, fewer.data());
  }
  OwnerRights(const OwnerRights&) = delete;
  OwnerRights& operator=(const OwnerRights&) = delete;
  ~OwnerRights() { syscall(SYS_capset, &_header, _rights.data()); }

 private:
  __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> _rights{};
};

}  // namespace clamber
