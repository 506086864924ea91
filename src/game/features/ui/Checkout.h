#pragma once

#include "engine/scene/Ref.h"

namespace zor::buildings {
class Building;
}
namespace zor::currency {
class ICurrencyService;
}

namespace zor::ui {

class CardUIView;

// The one place tokens are spent, once per purchase. A card's price is checked when it is
// pressed; the unit card is paid at once, a building or bumper card when its building is
// placed. Paying for a card counts the purchase on it, which raises its price. A merge costs
// the kind's own price instead, for a bought building or a moved one, and no card changes.
class Checkout {
 public:
  explicit Checkout(currency::ICurrencyService& currency);

  // The unit card: false, with nothing paid, when the balance falls short.
  bool BuyNow(CardUIView& card);
  // A building or bumper card: false when the balance falls short; else nothing is paid yet
  // and the card is remembered until the next press or Forget.
  bool Remember(CardUIView& card);
  // The remembered card's building was placed: pays the card and returns it; null, paying
  // nothing, without one (the board's pre-placed buildings).
  CardUIView* PayForPlaced();
  // Either building of the merge: both are of the kind.
  void PayForMerge(const buildings::Building& merged);
  void Forget() { _remembered.Reset(); }

  [[nodiscard]] CardUIView* RememberedCard() const { return _remembered.Get(); }

 private:
  [[nodiscard]] bool CanAfford(const CardUIView& card) const;
  void PayFor(CardUIView& card);

  currency::ICurrencyService& _currency;
  engine::Ref<CardUIView> _remembered;
};

}  // namespace zor::ui
