/*
 * Combines the queue shape from the settings with the points and animation of the map's view.
 * Positions are computed on each call and nothing is cached, so they follow the view's objects.
 */
#include "game/features/map/Cannon.h"

#include <algorithm>

#include "game/features/map/CannonSettings.h"
#include "game/features/map/CannonView.h"

namespace zor::maps {

Cannon::Cannon(std::shared_ptr<const CannonSettings> settings, CannonView& view)
    : _settings(std::move(settings)), _view(&view) {}

glm::vec3 Cannon::FirePosition() const { return _view->FirePosition(); }

glm::vec3 Cannon::FireDirection() const { return _view->FireDirection(); }

// Walks up to `threshold` steps along the first leg and the rest along the second. With threshold
// 3, index 5 lies three QueueDirection steps and two QueueOtherDirection steps from the start.
glm::vec3 Cannon::GetQueuePositionAt(int index) const {
  const int threshold = _settings->Threshold();
  glm::vec3 position = _view->QueueStartPosition() +
                       _settings->QueueDirection() * static_cast<float>(std::min(index, threshold));
  if (index > threshold)
    position += _settings->QueueOtherDirection() * static_cast<float>(index - threshold);
  return position;
}

// The corner place, index equal to the threshold, still faces as the first leg does.
glm::vec3 Cannon::GetQueueRotationAt(int index) const {
  return index <= _settings->Threshold() ? _settings->QueueEulerRotation()
                                         : _settings->QueueOtherEulerRotation();
}

void Cannon::Fire(std::function<void()> fire) { _view->PlayAnimation(std::move(fire)); }

void Cannon::Stop() { _view->StopFireTimer(); }

}  // namespace zor::maps
