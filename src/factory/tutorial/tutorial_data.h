// Which stages of the factory tutorial the player has done. A stage is never undone.
#pragma once

#include <optional>
#include <vector>

#include "engine/saving/saved_asset.h"

namespace clamber::meta {

struct TutorialStage {
  bool completed = false;

  void Serialize(Archive& archive) { archive.Field("Completed", completed); }
};

struct TutorialRecord {
  static constexpr std::string_view kTypeName = "Meta.Tutorial.TutorialData+Data";
  static constexpr std::string_view kKeyPrefix = "MetaTutorial.";

  std::vector<TutorialStage> stages;

  void Serialize(Archive& archive) { archive.Field("Stages", stages); }
};

class TutorialData final : public SavedAsset<TutorialRecord> {
 public:
  using Data = TutorialRecord;
  static constexpr int kNoStage = -1;

  struct Config {
    int idData = 0;
    Data initData;  ///< One entry for every stage of the scene.
  } config;

  /// The first stage that is not completed, or kNoStage.
  [[nodiscard]] int GetCurrentStageIndex() const;
  /// Empty if there is no such stage.
  [[nodiscard]] std::optional<bool> IsStageCompleted(int index) const;

  void CompleteStage(int stageIndex);

 private:
  void OnLoad() override;
};

}  // namespace clamber::meta
