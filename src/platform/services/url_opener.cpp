/*
 * Lets an address through to the platform's opener only after its scheme, its first character and
 * every other character have been checked.
 */
#include "platform/services/url_opener.h"

#include <algorithm>
#include <cctype>

#include "platform/core/services.h"

namespace clamber {
namespace {

constexpr std::string_view kUrlPunctuation = "-._~:/?#[]@!$&'()*+,;=%";

// The cast is needed because std::isalnum is undefined for negative values, which a plain char can
// hold.
bool IsAlphanumeric(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

bool IsUrlCharacter(char c) {
  return IsAlphanumeric(c) || kUrlPunctuation.find(c) != std::string_view::npos;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
  const std::string_view rest = url.substr(url.find("//") + 2);
  return !rest.empty() && IsAlphanumeric(rest.front()) &&
         std::all_of(rest.begin(), rest.end(), IsUrlCharacter);
}

void OpenUrl(std::string_view url) {
  const std::string address(url);
  if (!IsWebAddress(address)) throw ArgumentError("Not an http or https address: " + address);
  Services::Get<IUrlOpener>().Open(address);
}

}  // namespace clamber
