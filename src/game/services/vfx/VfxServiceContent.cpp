/*
 * Registers the effect content and test-builds the effect templates in a scratch scene, collecting
 * an error for each one whose root lacks a VfxView with a particle system.
 */
#include "game/services/vfx/VfxServiceContent.h"

#include <exception>
#include <string>

#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "framework/vfx/VfxContent.h"
#include "framework/vfx/VfxView.h"
#include "game/services/vfx/VfxServiceSettings.h"

namespace zor::vfx {

void RegisterVfxServiceContent(engine::Content& content) {
  RegisterVfxContent(content);
  content.RegisterRecord<VfxServiceSettings>();
}

void CheckVfxServiceContent(const engine::Content& content, engine::ContentErrors& errors) {
  engine::Scene scratch;
  // Set before the first Instantiate, so that templates are built with the content under check at
  // hand.
  scratch.Context().content = &content;
  for (const std::shared_ptr<VfxServiceSettings>& settings : content.All<VfxServiceSettings>()) {
    for (const auto& [field, prefab] : settings->Prefabs()) {
      if (!*prefab) continue;  // Validate has named it
      // A pointer, because a reference could not be declared outside the try block and bound
      // inside it.
      engine::GameObject* root = nullptr;
      try {
        root = &scratch.Instantiate(*prefab);
      } catch (const std::exception&) {
        continue;  // the loader has named this template's faults already
      }
      const VfxView* view = root->GetComponent<VfxView>();
      if (view == nullptr || view->ParticleSystem() == nullptr) {
        errors.Error(content.FileOf(*settings), std::string(field),
                     "template \"" + prefab->name +
                         "\" needs a VfxView at its root whose _particleSystem "
                         "points to a ParticleEmitter");
      }
      // Each test object is destroyed and flushed before the next template is built, so they do
      // not pile up in the scratch scene.
      scratch.Destroy(*root);
      scratch.FlushDestroyed();
    }
  }
}

}  // namespace zor::vfx
