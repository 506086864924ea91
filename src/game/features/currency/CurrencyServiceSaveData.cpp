/*
 * Binds both balances to their saved names and writes the record on every set.
 */
#include "game/features/currency/CurrencyServiceSaveData.h"

namespace zor::currency {

void CurrencyServiceSaveData::DeclareMembers(
    zor::persistence::SaveMembers<CurrencyServiceSaveData>& members) {
  members.Field("_gold", &CurrencyServiceSaveData::_gold);
  members.Property("Diamonds", &CurrencyServiceSaveData::Diamonds,
                   &CurrencyServiceSaveData::SetDiamonds);
}

// The field changes before Save, so the record written holds the new balance.
void CurrencyServiceSaveData::SetGold(double gold) {
  _gold = gold;
  Save();
}

void CurrencyServiceSaveData::SetDiamonds(double diamonds) {
  _diamonds = diamonds;
  Save();
}

}  // namespace zor::currency
