/*
 * Makes the currency records known to the content system, so that gold packs and the service's
 * settings can be loaded by type.
 */
#include "game/features/currency/CurrencyContent.h"

#include "engine/content/Content.h"
#include "game/features/currency/BuyGoldModel.h"
#include "game/features/currency/CurrencyServiceSettings.h"

namespace zor::currency {

void RegisterCurrencyContent(engine::Content& content) {
  content.RegisterRecord<BuyGoldModel>();
  content.RegisterRecord<CurrencyServiceSettings>();
}

}  // namespace zor::currency
