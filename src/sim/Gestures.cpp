/*
 * Queues pointer gestures as single steps and feeds them to the input one per call, so a tap takes
 * two calls of FeedStep and a drag kDragSteps plus two.
 */
#include "sim/Gestures.h"

#include "engine/input/Input.h"

namespace zor::sim {

void Gestures::Tap(glm::vec2 point) {
  _steps.push_back({Kind::Press, point});
  _steps.push_back({Kind::Release, point});
}

void Gestures::Drag(glm::vec2 from, glm::vec2 to) {
  _steps.push_back({Kind::Press, from});
  for (int i = 1; i <= kDragSteps; ++i) {
    // The cast keeps the division fractional. At the last step the factor is 1, so the pointer has
    // reached the target before the release.
    _steps.push_back({Kind::Move, from + (to - from) * (static_cast<float>(i) / kDragSteps)});
  }
  _steps.push_back({Kind::Release, to});
}

void Gestures::FeedStep(int /*frame*/, const std::vector<engine::InputEvent>& /*polled*/,
                        glm::vec2 /*screen*/, engine::Input& input) {
  // Runs even with nothing queued, so each call begins a new input frame.
  input.BeginFrame();
  if (_steps.empty()) return;
  // Copied, because pop_front destroys the queued step before it is used below.
  const Step step = _steps.front();
  _steps.pop_front();
  switch (step.kind) {
    case Kind::Press:
      input.PointerPress(step.point);
      break;
    case Kind::Move:
      input.PointerMove(step.point);
      break;
    case Kind::Release:
      input.PointerRelease(step.point);
      break;
  }
}

}  // namespace zor::sim
