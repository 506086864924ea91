#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace zor::units {

class Unit;
class UnitViewSettings;

// What every unit and its view share, made once by the unit service before any unit exists:
// the service's handlers of what a unit tells, and how and where the views are made. Units and
// views hold it by shared pointer, so a late timer's unit still finds it.
struct UnitSetup {
  using UnitCallback = std::function<void(const std::shared_ptr<Unit>&)>;
  using UnitAmountCallback = std::function<void(const std::shared_ptr<Unit>&, float)>;

  // The scene object all unit views are made under.
  static constexpr std::string_view kParentName = "Units";

  // Any may be empty.
  UnitCallback onBumperHit;
  UnitCallback onPresetBumperHit;
  UnitCallback onClassChanged;
  UnitAmountCallback onAddedHealth;
  UnitAmountCallback onAddedDamage;
  UnitCallback onWallHit;
  float wallHitPauseDuration = 0.0f;

  std::shared_ptr<UnitViewSettings> viewSettings;
  engine::Camera* mainCamera = nullptr;
  // Units made while it is gone have no view.
  engine::Ref<engine::GameObject> parent;
};

}  // namespace zor::units
