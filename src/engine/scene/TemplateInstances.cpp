/*
 * Builds each template in a scratch scene whose context holds just the content, then destroys and
 * flushes it before the next. The root is valid only during the visit.
 */
#include "engine/scene/TemplateInstances.h"

#include <exception>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/scene/Scene.h"

namespace engine {

void ForEachTemplateInstance(const Content& content,
                             const std::function<void(const Template&, GameObject&)>& visit) {
  Scene scratch;
  scratch.Context().content = &content;
  for (const std::string& name : content.TemplateNames()) {
    const Template* objectTemplate = content.FindTemplate(name);
    GameObject* root = nullptr;
    // Covers the build alone; an exception from `visit` reaches the caller.
    try {
      root = &scratch.Instantiate(*objectTemplate);
    } catch (const std::exception&) {
      continue;
    }
    visit(*objectTemplate, *root);
    scratch.Destroy(*root);
    scratch.FlushDestroyed();
  }
}

}  // namespace engine
