/*
 * Enters CoroutineRunner in the content's component registry under the string "CoroutineRunner".
 */
#include "framework/core/CoreContent.h"

#include "engine/content/Content.h"
#include "framework/core/CoroutineRunner.h"

namespace zor::core {

void RegisterCoreContent(engine::Content& content) {
  content.Components().Register<CoroutineRunner>("CoroutineRunner");
}

}  // namespace zor::core
