// The attribution service, which ties an installation to the campaign that led to it. It must not
// be started before the player's consent is settled.
#pragma once

namespace clamber {

class IAttribution {
 public:
  virtual ~IAttribution() = default;

  virtual void Start() = 0;
};

}  // namespace clamber
