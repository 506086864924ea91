#pragma once

#include "game/features/buildings/views/BuildingView.h"

namespace zor::buildings {

// A bumper's view; a tape turn also plays the tape's animation.
class BumperBuildingView : public BuildingView {
 public:
  void Describe(engine::Fields& fields) override;

  // Ignored, tape flag and all, while the reaction animation still runs.
  void PlayAnimation(bool playTapeAnimation);

 private:
  engine::Ref<engine::Animator> _animatorTape;
};

}  // namespace zor::buildings
