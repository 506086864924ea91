/*
 * Holds the authored values of the currency feature as a content record: Describe fills the
 * private fields by name, Validate faults empty pack entries, and the getters only read.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/Record.h"
#include "game/features/currency/BuyGoldModel.h"

namespace zor::currency {

class CurrencyServiceSettings : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "CurrencyServiceSettings";

  void Describe(engine::Fields& fields) override;
  void Validate(engine::Fields& faults) override;

  // Returns a reference into this record, so it must not be kept longer than the record itself.
  [[nodiscard]] const std::vector<std::shared_ptr<BuyGoldModel>>& BuyGoldModels() const {
    return _buyGoldModels;
  }
  [[nodiscard]] int StartingTokens() const { return _startingTokens; }
  [[nodiscard]] int TokensPerRound() const { return _tokensPerRound; }
  [[nodiscard]] int TokensPerEconomyBuilding() const { return _tokensPerEconomyBuilding; }

 private:
  std::vector<std::shared_ptr<BuyGoldModel>> _buyGoldModels;
  int _startingTokens = 0;
  int _tokensPerRound = 0;
  int _tokensPerEconomyBuilding = 0;
};

}  // namespace zor::currency
