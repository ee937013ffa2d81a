// Asks a new player for a rating. Either answer is reported and leads to the next level; only the
// top rating opens the store page.
#pragma once

#include <string>
#include <vector>

#include "common/ui/panel.h"
#include "platform/core/color.h"

namespace clamber {

class BlobButton;
class Button;

class RateUsPanel final : public Panel {
 public:
  struct Config {
    std::vector<Ref<Button>> starsInfo;  ///< Lowest rating first.
    Color colorOn;
    Color colorOff;
    Ref<BlobButton> later;
    std::string storeUrl;
  } config;

  void OnClickButton(int id);
  /// Does nothing until a star has been tapped.
  void RateNow();

 private:
  void OnStart() override;

  [[nodiscard]] int starCount() const { return static_cast<int>(config.starsInfo.size()); }
  Routine WaitAndOpenLink(int id);

  int _rating = -1;  ///< The index of the tapped star.
};

}  // namespace clamber
