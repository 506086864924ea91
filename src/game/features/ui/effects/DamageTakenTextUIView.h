#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "game/features/ui/effects/DamageTakenTextUIViewSettings.h"
#include "game/features/ui/effects/PooledUIView.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace zor::ui {

// Damage taken, in the short number format; the inner text rises, not the instance.
class DamageTakenTextUIView
    : public PooledUIView<DamageTakenTextUIView, DamageTakenTextUIViewSettings> {
 public:
  static constexpr std::string_view kPoolObjectName = "DamageTakenTextUIViews";

  void Describe(engine::Fields& f) override;
  void Init(const glm::vec3& position, double damage);

 private:
  engine::Ref<engine::ui::Text> _damageText;
  engine::Ref<engine::GameObject> _damageTextTransform;
};

}  // namespace zor::ui
