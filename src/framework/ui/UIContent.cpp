/*
 * Adds the slider variants and the drag handle to the content's component registry, each under its
 * class name as text. View is not registered here, being only their common base.
 */
#include "framework/ui/UIContent.h"

#include "engine/content/Content.h"
#include "framework/ui/AnimatedSliderUIView.h"
#include "framework/ui/InteractableSliderUIView.h"
#include "framework/ui/SeparatedSliderUIView.h"
#include "framework/ui/SliderHandleUIView.h"
#include "framework/ui/SliderUIView.h"
#include "framework/ui/ThreePieceSliderUIView.h"

namespace zor::core {

void RegisterUIContent(engine::Content& content) {
  engine::ComponentRegistry& registry = content.Components();
  // The name is a plain string that does not follow a rename of the class, so the two are kept in
  // step by hand.
  registry.Register<SliderUIView>("SliderUIView");
  registry.Register<AnimatedSliderUIView>("AnimatedSliderUIView");
  registry.Register<InteractableSliderUIView>("InteractableSliderUIView");
  registry.Register<SliderHandleUIView>("SliderHandleUIView");
  registry.Register<SeparatedSliderUIView>("SeparatedSliderUIView");
  registry.Register<ThreePieceSliderUIView>("ThreePieceSliderUIView");
}

}  // namespace zor::core
