#include "platform/ui/utf8.h"

#include <bit>

namespace clamber {
namespace {

constexpr int kContinuationBits = 6;

int LeadingOnes(char byte) { return std::countl_one(static_cast<unsigned char>(byte)); }

bool IsContinuation(char byte) { return LeadingOnes(byte) == 1; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  for (const char byte : text) {
    const char32_t payload = static_cast<unsigned char>(byte) & 0x7FU >> LeadingOnes(byte);
    if (IsContinuation(byte) && !codes.empty()) {
      codes.back() = codes.back() << kContinuationBits | payload;
    } else {
      codes.push_back(payload);
    }
  }
  return codes;
}

void DropLastCodePoint(std::string& text) {
  while (!text.empty() && IsContinuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace clamber
