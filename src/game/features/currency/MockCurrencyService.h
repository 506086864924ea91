#pragma once

#include "game/features/currency/ICurrencyService.h"

namespace zor::currency {

// Inert stand-in: every amount reads 0, every change is ignored, every pack is affordable and
// costs nothing. The events and the economy-building count are kept as set, never raised.
class MockCurrencyService : public ICurrencyService {
 public:
  void HandleDependenciesInjected() override {}

  [[nodiscard]] double Gold() const override { return 0.0; }
  [[nodiscard]] double Diamonds() const override { return 0.0; }
  [[nodiscard]] int Tokens() const override { return 0; }
  [[nodiscard]] int TokensPerRound() const override { return 0; }
  // No packs.
  [[nodiscard]] const std::vector<std::shared_ptr<BuyGoldModel>>& BuyGoldModels() const override {
    return _noPacks;
  }

  void Run() override {}
  void AddGold(double) override {}
  void SpendGold(double) override {}
  void AddDiamonds(double) override {}
  void SpendDiamonds(double) override {}
  void AddDiamondsSubtly(double) override {}
  void AddTokens(int) override {}
  void SpendTokens(int) override {}
  void DeleteGoldProgress() override {}
  [[nodiscard]] bool CanAffordAGoldModel(const BuyGoldModel&) const override { return true; }
  bool TryBuyingAGoldModel(const BuyGoldModel&) override { return true; }

  // Developer cheats; on the stand-in they change nothing.
  void AddGoldCheat(double) {}
  void SetGoldCheat(double) {}
  void AddDiamondsCheat(double) {}
  void SetDiamondsCheat(double) {}

 private:
  std::vector<std::shared_ptr<BuyGoldModel>> _noPacks;
};

}  // namespace zor::currency
