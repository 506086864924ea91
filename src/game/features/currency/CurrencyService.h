#pragma once

#include <memory>

#include "game/features/currency/CurrencyServiceSaveData.h"
#include "game/features/currency/CurrencyServiceSettings.h"
#include "game/features/currency/ICurrencyService.h"

namespace zor::units {
class IUnitService;
}

namespace zor::currency {

// Tokens live in memory for one match; gold and diamonds live only in the save record, which
// is written at every change.
class CurrencyService : public ICurrencyService {
 public:
  void DeclareInjections(zor::core::Injections& injections) override;
  // Subscribes to match start and round end, then loads the save record.
  void HandleDependenciesInjected() override;

  [[nodiscard]] double Gold() const override;
  [[nodiscard]] double Diamonds() const override;
  [[nodiscard]] int Tokens() const override { return _tokens; }
  [[nodiscard]] int TokensPerRound() const override;
  [[nodiscard]] const std::vector<std::shared_ptr<BuyGoldModel>>& BuyGoldModels() const override;

  void Run() override;

  void AddGold(double amount) override;
  void SpendGold(double amount) override;
  void AddDiamonds(double amount) override;
  void SpendDiamonds(double amount) override;
  void AddDiamondsSubtly(double amount) override;
  void AddTokens(int amount) override;
  void SpendTokens(int amount) override;
  void DeleteGoldProgress() override;

  [[nodiscard]] bool CanAffordAGoldModel(const BuyGoldModel& model) const override;
  bool TryBuyingAGoldModel(const BuyGoldModel& model) override;

 private:
  void SetGold(double value);
  void SetDiamonds(double value);
  void SetTokens(int value);

  zor::units::IUnitService* _unitService = nullptr;
  CurrencyServiceSettings* _settings = nullptr;
  CurrencyServiceSaveData _saveData;
  int _tokens = 0;
};

}  // namespace zor::currency
