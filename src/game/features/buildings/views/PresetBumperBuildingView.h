#pragma once

#include <memory>

#include "game/features/buildings/views/BuildingView.h"

namespace zor::buildings {

class BuildingModel;

// A bumper placed in a map from the start; its kind is authored on the view.
class PresetBumperBuildingView : public BuildingView {
 public:
  void Describe(engine::Fields& fields) override;

  [[nodiscard]] const std::shared_ptr<BuildingModel>& Model() const { return _model; }

 private:
  std::shared_ptr<BuildingModel> _model;
};

}  // namespace zor::buildings
