#include "game/features/user/UserModel.h"

#include "engine/scene/Fields.h"

namespace zor::user {

std::shared_ptr<UserModel> UserModel::Make(Authoring authoring) {
  auto model = std::make_shared<UserModel>();
  model->_name = std::move(authoring.name);
  model->_icon = std::move(authoring.icon);
  model->_trophies = authoring.trophies;
  return model;
}

void UserModel::Describe(engine::Fields& fields) {
  fields.Field("_name", _name);
  fields.Field("_icon", _icon);
  fields.Field("_trophies", _trophies);
}

}  // namespace zor::user
