#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "game/features/ui/effects/CantAffordEffectUIViewSettings.h"
#include "game/features/ui/effects/PooledUIView.h"

namespace engine {
class Animator;
}

namespace zor::ui {

// The authored mark played over a card the balance does not cover.
class CantAffordEffectUIView
    : public PooledUIView<CantAffordEffectUIView, CantAffordEffectUIViewSettings> {
 public:
  static constexpr std::string_view kPoolObjectName = "CantAffordEffectUIViews";

  struct PoolData {
    // The first instance's first clip plus kEndMargin; 0 for an empty pool.
    float animationDuration = 0.0f;
  };
  // Measures the animation on the first instance.
  static void HandlePoolFilled(Pool& pool);

  void Describe(engine::Fields& f) override;
  void Init(const glm::vec3& position);

  // So the clip's last frame is seen before the mark goes.
  static constexpr float kEndMargin = 0.1f;

 private:
  engine::Ref<engine::Animator> _animator;
};

}  // namespace zor::ui
