#include "game/features/currency/BuyGoldModel.h"

#include "engine/scene/Fields.h"

namespace zor::currency {

void BuyGoldModel::Describe(engine::Fields& fields) {
  fields.Field("_id", _id);
  fields.Field("_name", _name);
  fields.Field("_icon", _icon);
  fields.Field("_price", _price);
  fields.Field("_amount", _amount);
}

std::shared_ptr<BuyGoldModel> BuyGoldModel::Make(Authoring authoring) {
  auto model = std::make_shared<BuyGoldModel>();
  model->_id = authoring.id;
  model->_name = std::move(authoring.name);
  model->_icon = std::move(authoring.icon);
  model->_price = authoring.price;
  model->_amount = authoring.amount;
  return model;
}

void BuyGoldModel::Validate(engine::Fields& faults) {
  if (_price < 0.0) faults.Fault("_price", "must not be negative");
  if (_amount <= 0.0) faults.Fault("_amount", "must be above 0");
}

}  // namespace zor::currency
