/*
 * Binds the engine's component types to the names that templates use for them. Each call stores a
 * maker under its name, and ComponentRegistry::Create later finds it by that exact text. No
 * component is made at this point.
 */
#include "engine/content/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/StaticCollider.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  // These strings are part of the content format: changing one breaks the templates that use it,
  // while the C++ class can be renamed freely.
  registry.Register<Camera>("Camera");
  // The namespace is not part of the registered name, so names must differ across namespaces too:
  // registering one twice replaces the earlier maker.
  registry.Register<physics::Body>("Body");
  registry.Register<physics::TriggerVolume>("TriggerVolume");
  registry.Register<physics::StaticCollider>("StaticCollider");
  registry.Register<MeshRenderer>("MeshRenderer");
  registry.Register<ui::RectTransform>("RectTransform");
  registry.Register<ui::Canvas>("Canvas");
  registry.Register<ui::CanvasGroup>("CanvasGroup");
  registry.Register<ui::Image>("Image");
  registry.Register<ui::Text>("Text");
  registry.Register<ui::Button>("Button");
  registry.Register<ui::InputField>("InputField");
  registry.Register<ui::LayoutGroup>("LayoutGroup");
  registry.Register<ui::PointerDownHandler>("PointerDownHandler");
  registry.Register<ui::PointerUpHandler>("PointerUpHandler");
  registry.Register<ui::EventSystem>("EventSystem");
  registry.Register<Animator>("Animator");
  registry.Register<ParticleEmitter>("ParticleEmitter");
  registry.Register<AudioSource>("AudioSource");
}

}  // namespace engine
