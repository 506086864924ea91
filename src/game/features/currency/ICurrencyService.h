#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/Event.h"
#include "framework/core/IZorService.h"

namespace zor::currency {

class BuyGoldModel;

// The player's currencies. Tokens belong to one match (reset when a match starts, paid after
// every round); gold and diamonds persist in "currencyService". Every change raises the
// matching Changed event with the new total, then Earned with the gain when the value grew.
// Spending never checks the balance: callers check affordability first.
class ICurrencyService : public zor::core::IZorService {
 public:
  [[nodiscard]] virtual double Gold() const = 0;
  [[nodiscard]] virtual double Diamonds() const = 0;
  [[nodiscard]] virtual int Tokens() const = 0;

  // Tokens a round end pays now: the base amount plus one share per economy building.
  [[nodiscard]] virtual int TokensPerRound() const = 0;
  [[nodiscard]] virtual const std::vector<std::shared_ptr<BuyGoldModel>>& BuyGoldModels() const = 0;

  // Announces the loaded balances (Changed events only), once at start.
  virtual void Run() = 0;

  virtual void AddGold(double amount) = 0;
  virtual void SpendGold(double amount) = 0;
  virtual void AddDiamonds(double amount) = 0;
  virtual void SpendDiamonds(double amount) = 0;
  // Adds diamonds and raises OnDiamondsChanged only, never OnDiamondsEarned.
  virtual void AddDiamondsSubtly(double amount) = 0;
  virtual void AddTokens(int amount) = 0;
  virtual void SpendTokens(int amount) = 0;
  // Sets the saved gold to 0 without raising any event.
  virtual void DeleteGoldProgress() = 0;

  [[nodiscard]] virtual bool CanAffordAGoldModel(const BuyGoldModel& model) const = 0;
  // Spends the pack's price in diamonds and adds its gold when affordable.
  virtual bool TryBuyingAGoldModel(const BuyGoldModel& model) = 0;

  // Counts the economy buildings on the board; the building service assigns it while it is
  // injected, before any round can end:
  // `currency->GetNumberOfEconomyBuildings() = [this] { return ...; };`
  std::function<int()>& GetNumberOfEconomyBuildings() { return _getNumberOfEconomyBuildings; }
  [[nodiscard]] const std::function<int()>& GetNumberOfEconomyBuildings() const {
    return _getNumberOfEconomyBuildings;
  }

  // Changed carries the new total; Earned the gain, raised only when the value grew.
  zor::core::Event<double>& OnGoldChanged() { return _onGoldChanged; }
  zor::core::Event<double>& OnGoldEarned() { return _onGoldEarned; }
  zor::core::Event<double>& OnDiamondsChanged() { return _onDiamondsChanged; }
  zor::core::Event<double>& OnDiamondsEarned() { return _onDiamondsEarned; }
  zor::core::Event<int>& OnTokensChanged() { return _onTokensChanged; }
  zor::core::Event<int>& OnTokensEarned() { return _onTokensEarned; }

 private:
  std::function<int()> _getNumberOfEconomyBuildings;
  zor::core::Event<double> _onGoldChanged;
  zor::core::Event<double> _onGoldEarned;
  zor::core::Event<double> _onDiamondsChanged;
  zor::core::Event<double> _onDiamondsEarned;
  zor::core::Event<int> _onTokensChanged;
  zor::core::Event<int> _onTokensEarned;
};

}  // namespace zor::currency
