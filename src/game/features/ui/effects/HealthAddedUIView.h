#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "game/features/ui/effects/HealthAddedUIViewSettings.h"
#include "game/features/ui/effects/PooledUIView.h"

namespace engine::ui {
class Text;
}

namespace zor::ui {

// A health bonus, in the short number format, rising over the unit.
class HealthAddedUIView : public PooledUIView<HealthAddedUIView, HealthAddedUIViewSettings> {
 public:
  static constexpr std::string_view kPoolObjectName = "HealthAddedUIViews";

  void Describe(engine::Fields& f) override;
  void Init(const glm::vec3& position, float value);

 private:
  engine::Ref<engine::ui::Text> _text;
};

}  // namespace zor::ui
