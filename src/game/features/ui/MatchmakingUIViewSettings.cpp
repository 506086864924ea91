/*
 * Lists the matchmaking screen's template and timings and faults a missing template, a negative
 * time or a reversed range.
 */
#include "game/features/ui/MatchmakingUIViewSettings.h"

namespace zor::ui {

void MatchmakingUIViewSettings::Describe(engine::Fields& f) {
  f.Field("_prefab", _prefab);
  f.Field("_minMaxSearchDuration", _minMaxSearchDuration);
  f.Field("_matchMadeDuration", _matchMadeDuration);
}

void MatchmakingUIViewSettings::Validate(engine::Fields& f) {
  if (!_prefab) f.Fault("_prefab", "names no template");
  // Equal ends are allowed and give a fixed search time: [1.5, 1.5] passes, [2, 1] faults.
  if (_minMaxSearchDuration.x < 0.0f || _minMaxSearchDuration.y < _minMaxSearchDuration.x) {
    f.Fault("_minMaxSearchDuration", "must be [shortest, longest] with 0 <= shortest <= longest");
  }
  if (_matchMadeDuration < 0.0f) f.Fault("_matchMadeDuration", "must not be negative");
}

}  // namespace zor::ui
