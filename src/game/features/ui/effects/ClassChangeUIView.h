#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "game/features/ui/effects/ClassChangeUIViewSettings.h"
#include "game/features/ui/effects/PooledUIView.h"

namespace engine::ui {
class Text;
}

namespace zor::ui {

// A unit's new class, in capitals with "!", rising over the unit.
class ClassChangeUIView : public PooledUIView<ClassChangeUIView, ClassChangeUIViewSettings> {
 public:
  static constexpr std::string_view kPoolObjectName = "ClassChangeUIViews";

  void Describe(engine::Fields& f) override;
  void Init(const glm::vec3& position, const std::string& name);

 private:
  engine::Ref<engine::ui::Text> _text;
};

}  // namespace zor::ui
