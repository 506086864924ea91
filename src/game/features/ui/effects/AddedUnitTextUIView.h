#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "game/features/ui/effects/AddedUnitTextUIViewSettings.h"
#include "game/features/ui/effects/PooledUIView.h"

namespace zor::ui {

// The authored mark of a unit added by a spawner, rising over the spawner.
class AddedUnitTextUIView : public PooledUIView<AddedUnitTextUIView, AddedUnitTextUIViewSettings> {
 public:
  static constexpr std::string_view kPoolObjectName = "AddedUnitTextUIViews";

  void Init(const glm::vec3& position);
};

}  // namespace zor::ui
