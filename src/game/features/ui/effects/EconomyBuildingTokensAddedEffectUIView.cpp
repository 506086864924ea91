#include "game/features/ui/effects/EconomyBuildingTokensAddedEffectUIView.h"

#include <string>

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace zor::ui {

void EconomyBuildingTokensAddedEffectUIView::Describe(engine::Fields& f) { f.Field("_text", _text); }

void EconomyBuildingTokensAddedEffectUIView::Init(const glm::vec3& start, const glm::vec3& target, int tokens) {
  Show();
  if (_text) _text->SetText("+" + std::to_string(tokens));
  const float duration = Settings() != nullptr ? Settings()->AnimationDuration() : kRiseDuration;
  Travel(GetTransform(), start, target, duration);
}

}  // namespace zor::ui
