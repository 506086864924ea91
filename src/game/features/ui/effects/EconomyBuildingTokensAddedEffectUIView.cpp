/*
 * Writes the token count and sends the text from start to target, after which it returns to its
 * pool.
 */
#include "game/features/ui/effects/EconomyBuildingTokensAddedEffectUIView.h"

#include <string>

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace zor::ui {

void EconomyBuildingTokensAddedEffectUIView::Describe(engine::Fields& f) {
  f.Field("_text", _text);
}

void EconomyBuildingTokensAddedEffectUIView::Init(const glm::vec3& start, const glm::vec3& target,
                                                  int tokens) {
  Show();
  if (_text) _text->SetText("+" + std::to_string(tokens));
  const Pool* pool = OwnPool();
  // The authored duration applies when the pool and its settings exist; otherwise the 0.5 s of a
  // rising text stands in.
  const float duration = pool != nullptr && pool->Settings() != nullptr
                             ? pool->Settings()->AnimationDuration()
                             : kRiseDuration;
  Travel(GetTransform(), start, target, duration);
}

}  // namespace zor::ui
