#include "game/features/user/UserServiceSettings.h"

#include "engine/scene/Fields.h"

namespace zor::user {

void UserServiceSettings::Describe(engine::Fields& fields) {
  fields.Field("_models", _models);
  fields.Field("_profileIcons", _profileIcons);
  fields.Field("_trophiesPerVictory", _trophiesPerVictory);
  fields.Field("_trophiesPerDefeat", _trophiesPerDefeat);
}

void UserServiceSettings::Validate(engine::Fields& faults) {
  // Every match draws an opponent and the player always has an icon, so neither list may be
  // empty.
  if (_models.empty()) faults.Fault("_models", "needs at least one opponent");
  for (std::size_t i = 0; i < _models.size(); ++i) {
    if (_models[i] == nullptr) {
      faults.Fault("_models[" + std::to_string(i) + "]", "must name a UserModel");
    }
  }
  if (_profileIcons.empty()) faults.Fault("_profileIcons", "needs at least one icon");
}

}  // namespace zor::user
