#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/scene/Ref.h"

namespace zor::maps {

class CannonSettings;
class CannonView;

// The cannon of the loaded map: where the queue's places are and how units stand in them,
// where a shot unit starts and which way it goes, and the shot itself. Built by LoadMap and
// dropped by UnloadMap, so its view outlives it; the queue and the units belong to the unit
// service.
class Cannon {
 public:
  Cannon(std::shared_ptr<const CannonSettings> settings, CannonView& view);

  [[nodiscard]] glm::vec3 FirePosition() const;
  [[nodiscard]] glm::vec3 FireDirection() const;
  // Place 0 is nearest the cannon.
  [[nodiscard]] glm::vec3 GetQueuePositionAt(int index) const;
  // Euler degrees for a unit standing at place `index`.
  [[nodiscard]] glm::vec3 GetQueueRotationAt(int index) const;

  // Plays the firing animation and calls `fire` at the moment of the shot.
  void Fire(std::function<void()> fire);
  // Cancels a pending shot.
  void Stop();

 private:
  std::shared_ptr<const CannonSettings> _settings;
  engine::Ref<CannonView> _view;
};

}  // namespace zor::maps
