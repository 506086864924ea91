#pragma once

#include <string>

#include "framework/persistence/SaveData.h"

namespace zor::ui {

// Which first-match hints the player has seen, saved in "hints" at every change, so each is
// shown once per profile. Both false in a new record.
class HintsSaveData : public zor::persistence::SaveData<HintsSaveData> {
 public:
  static void DeclareMembers(zor::persistence::SaveMembers<HintsSaveData>& members);

  // The hand dragging a bumper onto the cannon's lane; done once a building is placed.
  [[nodiscard]] bool IsPlacementHintShown() const { return _isPlacementHintShown; }
  void SetIsPlacementHintShown(bool shown);
  // Two equal pieces can be merged.
  [[nodiscard]] bool IsMergeHintShown() const { return _isMergeHintShown; }
  void SetIsMergeHintShown(bool shown);

 protected:
  [[nodiscard]] std::string SaveFile() const override { return "hints"; }

 private:
  bool _isPlacementHintShown = false;
  bool _isMergeHintShown = false;
};

}  // namespace zor::ui
