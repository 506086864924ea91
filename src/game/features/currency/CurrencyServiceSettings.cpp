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

std::shared_ptr<CurrencyServiceSettings> CurrencyServiceSettings::Make(Authoring authoring) {
  auto settings = std::make_shared<CurrencyServiceSettings>();
  settings->_buyGoldModels = std::move(authoring.buyGoldModels);
  settings->_startingTokens = authoring.startingTokens;
  settings->_tokensPerRound = authoring.tokensPerRound;
  settings->_tokensPerEconomyBuilding = authoring.tokensPerEconomyBuilding;
  return settings;
}

void CurrencyServiceSettings::Validate(engine::Fields& faults) {
  for (std::size_t i = 0; i < _buyGoldModels.size(); ++i) {
    if (_buyGoldModels[i] == nullptr) {
      faults.Fault("_buyGoldModels[" + std::to_string(i) + "]", "must name a BuyGoldModel");
    }
  }
}

}  // namespace zor::currency
