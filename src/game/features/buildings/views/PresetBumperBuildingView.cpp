/*
 * Adds the authored building model to the fields of the ordinary building view, whose behaviour
 * stays unchanged.
 */
#include "game/features/buildings/views/PresetBumperBuildingView.h"

#include "game/features/buildings/models/BuildingModel.h"

namespace zor::buildings {

void PresetBumperBuildingView::Describe(engine::Fields& fields) {
  BuildingView::Describe(fields);
  fields.Field("_model", _model);
}

}  // namespace zor::buildings
