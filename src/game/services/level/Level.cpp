/*
 * Reads one authored level and checks it: a map must be named, and each of the three bumpers must
 * exist and be of a bumper type.
 */
#include "game/services/level/Level.h"

#include <string>
#include <utility>

#include "game/features/buildings/models/BuildingModel.h"

namespace zor::level {

void Level::Describe(engine::Fields& fields) {
  fields.Field("_map", _map);
  fields.Field("_bumper1", _bumper1);
  fields.Field("_bumper2", _bumper2);
  fields.Field("_bumper3", _bumper3);
}

// The caller's path prefixes each fault, so the second bumper of the first level reports as
// "_levels[0]._bumper2".
void Level::Validate(engine::Fields& faults, const std::string& path) const {
  if (!_map) faults.Fault(path + "._map", "must name a map template");
  const std::pair<const char*, const std::shared_ptr<buildings::BuildingModel>*> bumpers[] = {
      {"._bumper1", &_bumper1}, {"._bumper2", &_bumper2}, {"._bumper3", &_bumper3}};
  for (const auto& [name, bumper] : bumpers) {
    // Null is tested first because the type check dereferences the model.
    if (*bumper == nullptr) {
      faults.Fault(path + name, "must name a BuildingModel");
    } else if ((*bumper)->Type() != buildings::BuildingType::BUMPER &&
               (*bumper)->Type() != buildings::BuildingType::BUMPER_SWITCH) {
      // The enum value indexes the name table, so both must keep the same order.
      faults.Fault(
          path + name,
          "\"" + (*bumper)->Id() + "\" is a " +
              std::string(
                  buildings::BuildingTypeNames()[static_cast<std::size_t>((*bumper)->Type())]) +
              ", not a BUMPER or BUMPER_SWITCH");
    }
  }
}

}  // namespace zor::level
