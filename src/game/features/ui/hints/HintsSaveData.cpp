/*
 * Ties the two hint flags to named properties of the save record, and saves the record from the
 * setters.
 */
#include "game/features/ui/hints/HintsSaveData.h"

namespace zor::ui {

void HintsSaveData::DeclareMembers(zor::persistence::SaveMembers<HintsSaveData>& members) {
  members.Property("IsPlacementHintShown", &HintsSaveData::IsPlacementHintShown,
                   &HintsSaveData::SetIsPlacementHintShown);
  members.Property("IsMergeHintShown", &HintsSaveData::IsMergeHintShown,
                   &HintsSaveData::SetIsMergeHintShown);
}

void HintsSaveData::SetIsPlacementHintShown(bool shown) {
  _isPlacementHintShown = shown;
  // Saves on each call, even when the flag already had this value.
  Save();
}

void HintsSaveData::SetIsMergeHintShown(bool shown) {
  _isMergeHintShown = shown;
  Save();
}

}  // namespace zor::ui
