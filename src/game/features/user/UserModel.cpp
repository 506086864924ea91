/*
 * Ties an opponent's name, icon and trophies to their field names in content.
 */
#include "game/features/user/UserModel.h"

#include "engine/scene/Fields.h"

namespace zor::user {

void UserModel::Describe(engine::Fields& fields) {
  fields.Field("_name", _name);
  fields.Field("_icon", _icon);
  fields.Field("_trophies", _trophies);
}

}  // namespace zor::user
