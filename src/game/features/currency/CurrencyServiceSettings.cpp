/*
 * Binds the currency settings to their authored names and reports pack entries that name nothing.
 */
#include "game/features/currency/CurrencyServiceSettings.h"

#include <string>

#include "engine/scene/Fields.h"

namespace zor::currency {

void CurrencyServiceSettings::Describe(engine::Fields& fields) {
  fields.Field("_buyGoldModels", _buyGoldModels);
  fields.Field("_startingTokens", _startingTokens);
  fields.Field("_tokensPerRound", _tokensPerRound);
  fields.Field("_tokensPerEconomyBuilding", _tokensPerEconomyBuilding);
}

// Reports each empty entry by its index, so a missing second pack reads "_buyGoldModels[1]"; an
// empty list passes.
void CurrencyServiceSettings::Validate(engine::Fields& faults) {
  for (std::size_t i = 0; i < _buyGoldModels.size(); ++i) {
    if (_buyGoldModels[i] == nullptr) {
      faults.Fault("_buyGoldModels[" + std::to_string(i) + "]", "must name a BuyGoldModel");
    }
  }
}

}  // namespace zor::currency
