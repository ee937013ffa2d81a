// The mark of an integration with an outside service, which the start-up keeps for the whole run.
#pragma once

namespace clamber::apps {

class IApplication {
 public:
  virtual ~IApplication() = default;
};

}  // namespace clamber::apps
