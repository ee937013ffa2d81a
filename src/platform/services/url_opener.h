// Opening a web page in the player's browser.
#pragma once

#include <string>
#include <string_view>

namespace clamber {

/// The game calls OpenUrl, which checks the address before it gets here.
class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;

  virtual void Open(const std::string& url) = 0;
};

/// Whether `url` is an http or https address, with a host and only the characters of a URL.
bool IsWebAddress(std::string_view url);

/// Raises ArgumentError for anything but a web address, since the system would also open files and
/// start programs.
void OpenUrl(std::string_view url);

}  // namespace clamber
