/*
 * Keeps the player's gold, diamonds and tokens and announces their changes. Gold and diamonds live
 * in the save data, while tokens are a plain member that each fight start resets. Most changes go
 * through SetGold, SetDiamonds or SetTokens, which store the value, raise the changed event and,
 * for an increase, the earned event. Dependencies must be injected before anything else is called,
 * since that step loads the save data and subscribes to the unit service.
 */
#include "game/features/currency/CurrencyService.h"

#include "framework/core/Injections.h"
#include "game/features/units/IUnitService.h"

namespace zor::currency {

void CurrencyService::DeclareInjections(zor::core::Injections& injections) {
  injections.Field("_unitService", _unitService);
  injections.Field("_settings", _settings);
}

void CurrencyService::HandleDependenciesInjected() {
  // Goes through SetTokens, so a starting amount above the tokens left over also counts as earned.
  _unitService->OnFightStarted() += [this] { SetTokens(_settings->StartingTokens()); };
  // Won, lost and surrendered rounds pay the same.
  _unitService->OnRoundEnded() += [this](bool) { SetTokens(_tokens + TokensPerRound()); };
  _saveData = CurrencyServiceSaveData().Load();
}

double CurrencyService::Gold() const { return _saveData.Gold(); }

double CurrencyService::Diamonds() const { return _saveData.Diamonds(); }

int CurrencyService::TokensPerRound() const {
  // Without a building service nothing can stand on the board.
  const int economyBuildings = GetNumberOfEconomyBuildings() ? GetNumberOfEconomyBuildings()() : 0;
  // With 5 tokens per round, 2 per economy building and 3 such buildings, a round pays 5 + 3 * 2 =
  // 11.
  return _settings->TokensPerRound() + economyBuildings * _settings->TokensPerEconomyBuilding();
}

const std::vector<std::shared_ptr<BuyGoldModel>>& CurrencyService::BuyGoldModels() const {
  return _settings->BuyGoldModels();
}

// Announces the current balances, so that listeners added beforehand get their first values
// without waiting for a change.
void CurrencyService::Run() {
  OnGoldChanged().Invoke(Gold());
  OnDiamondsChanged().Invoke(Diamonds());
  OnTokensChanged().Invoke(_tokens);
}

void CurrencyService::AddGold(double amount) { SetGold(Gold() + amount); }

// Does not check the balance; the caller makes sure the amount is covered, as TryBuyingAGoldModel
// does for diamonds.
void CurrencyService::SpendGold(double amount) { SetGold(Gold() - amount); }

void CurrencyService::AddDiamonds(double amount) { SetDiamonds(Diamonds() + amount); }

void CurrencyService::SpendDiamonds(double amount) { SetDiamonds(Diamonds() - amount); }

// Bypasses SetDiamonds so that OnDiamondsEarned is not raised; listeners only learn the new
// balance.
void CurrencyService::AddDiamondsSubtly(double amount) {
  _saveData.SetDiamonds(Diamonds() + amount);
  OnDiamondsChanged().Invoke(Diamonds());
}

void CurrencyService::AddTokens(int amount) { SetTokens(_tokens + amount); }

void CurrencyService::SpendTokens(int amount) { SetTokens(_tokens - amount); }

// Writes the save data directly, so neither gold event is raised.
void CurrencyService::DeleteGoldProgress() { _saveData.SetGold(0.0); }

bool CurrencyService::CanAffordAGoldModel(const BuyGoldModel& model) const {
  // A balance equal to the price is enough.
  return model.Price() <= Diamonds();
}

bool CurrencyService::TryBuyingAGoldModel(const BuyGoldModel& model) {
  if (!CanAffordAGoldModel(model)) return false;
  SpendDiamonds(model.Price());
  AddGold(model.Amount());
  return true;
}

void CurrencyService::SetGold(double value) {
  // Read before the write, because Gold() returns the saved value and the gain would otherwise
  // come out as 0.
  const double old = Gold();
  _saveData.SetGold(value);
  OnGoldChanged().Invoke(value);
  if (value - old > 0.0) OnGoldEarned().Invoke(value - old);
}

void CurrencyService::SetDiamonds(double value) {
  const double old = Diamonds();
  _saveData.SetDiamonds(value);
  OnDiamondsChanged().Invoke(value);
  if (value - old > 0.0) OnDiamondsEarned().Invoke(value - old);
}

void CurrencyService::SetTokens(int value) {
  const int old = _tokens;
  _tokens = value;
  OnTokensChanged().Invoke(value);
  // Going from 3 to 5 reports 2 earned; a drop or an unchanged value raises only the changed
  // event.
  if (value - old >= 1) OnTokensEarned().Invoke(value - old);
}

}  // namespace zor::currency
