#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "game/features/ui/effects/DamageAddedUIViewSettings.h"
#include "game/features/ui/effects/PooledUIView.h"

namespace engine::ui {
class Text;
}

namespace zor::ui {

// A damage bonus: waits kDelay hidden (so it does not sit on the health text of the same
// touch), then rises like the health text.
class DamageAddedUIView : public PooledUIView<DamageAddedUIView, DamageAddedUIViewSettings> {
 public:
  static constexpr std::string_view kPoolObjectName = "DamageAddedUIViews";

  void Describe(engine::Fields& f) override;
  void Init(const glm::vec3& position, float value);

  static constexpr float kDelay = 0.3f;

 private:
  engine::Ref<engine::ui::Text> _text;
};

}  // namespace zor::ui
