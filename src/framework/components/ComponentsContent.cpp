/*
 * Registers the framework's scene components with the content's component registry, each under a
 * string equal to its class name. The strings are written out separately, so renaming a class
 * leaves its registered name as it was.
 */
#include "framework/components/ComponentsContent.h"

#include "engine/content/Content.h"
#include "framework/components/ActionArea.h"
#include "framework/components/MaintainSizeRelativeToCameraView.h"
#include "framework/components/SafeArea.h"
#include "framework/components/ScalerView.h"
#include "framework/components/ZorImage.h"

namespace zor::core {

void RegisterComponentsContent(engine::Content& content) {
  content.Components().Register<ActionArea>("ActionArea");
  content.Components().Register<ScalerView>("ScalerView");
  content.Components().Register<MaintainSizeRelativeToCameraView>(
      "MaintainSizeRelativeToCameraView");
  content.Components().Register<SafeArea>("SafeArea");
  content.Components().Register<ZorImage>("ZorImage");
}

}  // namespace zor::core
