/*
 * Binds a gold pack's fields and checks its numbers. A price of 0 passes as a free pack, but an
 * amount of 0 is a fault.
 */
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

void BuyGoldModel::Validate(engine::Fields& faults) {
  if (_price < 0.0) faults.Fault("_price", "must not be negative");
  if (_amount <= 0.0) faults.Fault("_amount", "must be above 0");
}

}  // namespace zor::currency
