// A scene object or data asset that offers a service through the DIContainer.
#pragma once

namespace clamber {

class IDependency {
 public:
  virtual ~IDependency() = default;

  /// Registers this object in the container.
  virtual void Inject() = 0;
};

}  // namespace clamber
