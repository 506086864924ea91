#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/vfx/VfxDurationOption.h"

namespace engine {
struct Template;
}

namespace zor::vfx {

// What to show, where and for how long; copied on every spawn. A default record has no
// template, sits at the origin with the all-zero rotation, follows nothing and lasts 0 s.
struct VfxViewParams {
  // The effect's template (its root carries a VfxView); also the key of its pool.
  const engine::Template* Prefab = nullptr;
  glm::vec3 TargetPosition{0.0f};
  // The all-zero quaternion is taken as no rotation.
  glm::quat TargetRotation{0.0f, 0.0f, 0.0f, 0.0f};
  // Empty: the effect stays where it was placed.
  engine::Ref<engine::GameObject> FollowTarget;
  glm::vec3 FollowTargetOffset{0.0f};
  VfxDurationOption DurationOption = VfxDurationOption::FIXED_DURATION;
  float Duration = 0.0f;
};

}  // namespace zor::vfx
