/*
 * Turns card presses, placements and merges into token spending. BuyNow checks and pays in one
 * step, while Remember checks and leaves the payment to PayForPlaced.
 */
#include "game/features/ui/Checkout.h"

#include "game/features/buildings/instances/Building.h"
#include "game/features/currency/ICurrencyService.h"
#include "game/features/ui/CardUIView.h"

namespace zor::ui {

Checkout::Checkout(currency::ICurrencyService& currency) : _currency(currency) {}

bool Checkout::BuyNow(CardUIView& card) {
  if (!CanAfford(card)) return false;
  PayFor(card);
  return true;
}

bool Checkout::Remember(CardUIView& card) {
  if (!CanAfford(card)) return false;
  _remembered = &card;
  return true;
}

CardUIView* Checkout::PayForPlaced() {
  // The reference may be empty, in which case null is returned and nothing is spent. Paying does
  // not clear it; Forget does.
  CardUIView* card = _remembered.Get();
  if (card != nullptr) PayFor(*card);
  return card;
}

void Checkout::PayForMerge(const buildings::Building& merged) {
  _currency.SpendTokens(merged.Price());
}

bool Checkout::CanAfford(const CardUIView& card) const {
  // An exact match is enough: 15 tokens buy a card priced 15.
  return _currency.Tokens() >= card.Price();
}

// The price before this purchase; the balance is told before the card shows its new price.
void Checkout::PayFor(CardUIView& card) {
  _currency.SpendTokens(card.Price());
  card.SetNumberOfUpgrades(card.NumberOfUpgrades() + 1);
}

}  // namespace zor::ui
