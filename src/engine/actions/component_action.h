// One thing that an Executor can do, set up in a template instead of written in code.
#pragma once

#include "platform/scene/component.h"

namespace clamber {

class IAction {
 public:
  virtual ~IAction() = default;
  virtual void Invoke() = 0;
};

class ComponentAction : public Component, public IAction {};

}  // namespace clamber
