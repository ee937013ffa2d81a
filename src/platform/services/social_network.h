// The social-network service, which only learns that the app was started.
#pragma once

#include <functional>
#include <string_view>

namespace clamber {

class ISocialNetwork {
 public:
  virtual ~ISocialNetwork() = default;

  [[nodiscard]] virtual bool isInitialized() const = 0;
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(std::string_view name) = 0;
  virtual void SetAdvertiserIdCollection(bool enabled) = 0;
};

}  // namespace clamber
