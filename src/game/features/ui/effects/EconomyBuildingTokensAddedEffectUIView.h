#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "game/features/ui/effects/EconomyBuildingTokensAddedEffectUIViewSettings.h"
#include "game/features/ui/effects/PooledUIView.h"

namespace engine::ui {
class Text;
}

namespace zor::ui {

// Tokens paid by an economy building: "+N" flying from the building to the token counter.
class EconomyBuildingTokensAddedEffectUIView
    : public PooledUIView<EconomyBuildingTokensAddedEffectUIView,
                          EconomyBuildingTokensAddedEffectUIViewSettings> {
 public:
  static constexpr std::string_view kPoolObjectName = "EconomyBuildingTokensAddedEffectUIViews";

  void Describe(engine::Fields& f) override;
  void Init(const glm::vec3& start, const glm::vec3& target, int tokens);

 private:
  engine::Ref<engine::ui::Text> _text;
};

}  // namespace zor::ui
