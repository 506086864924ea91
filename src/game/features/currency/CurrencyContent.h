/*
 * Declares the one call that registers the currency record types.
 */
#pragma once

namespace engine {
class Content;
}

namespace zor::currency {

void RegisterCurrencyContent(engine::Content& content);

}  // namespace zor::currency
