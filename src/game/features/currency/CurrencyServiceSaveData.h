#pragma once

#include <string>

#include "framework/persistence/SaveData.h"

namespace zor::currency {

// Gold and diamonds, saved in "currencyService" at every change. Gold is written under its
// field's name "_gold", diamonds through the property "Diamonds".
class CurrencyServiceSaveData : public zor::persistence::SaveData<CurrencyServiceSaveData> {
 public:
  static void DeclareMembers(zor::persistence::SaveMembers<CurrencyServiceSaveData>& members);

  [[nodiscard]] double Gold() const { return _gold; }
  void SetGold(double gold);
  [[nodiscard]] double Diamonds() const { return _diamonds; }
  void SetDiamonds(double diamonds);

 protected:
  [[nodiscard]] std::string SaveFile() const override { return "currencyService"; }

 private:
  double _gold = 0.0;
  double _diamonds = 0.0;
};

}  // namespace zor::currency
