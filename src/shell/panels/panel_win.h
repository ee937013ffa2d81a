// Follows every won level, and leads on to the next.
#pragma once

#include "common/ui/panel.h"

namespace clamber {

class Label;

class PanelWin final : public Panel {
 public:
  struct Config {
    Ref<Label> dollsCount;
  } config;

  void Show() override;

  /// After the first level the way leads through the rate-us panel.
  void NextLevel();
};

}  // namespace clamber
