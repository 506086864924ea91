#pragma once

#include <deque>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/input/IStepInput.h"

namespace zor::sim {

// Pointer gestures a bot asks for, played out one pointer event a step as the match's input,
// as a finger would: a tap is a press and a release; a drag presses, slides over a few frames
// and lets go.
class Gestures : public engine::IStepInput {
 public:
  static constexpr int kDragSteps = 6;

  void Tap(glm::vec2 point);
  void Drag(glm::vec2 from, glm::vec2 to);
  // Nothing is waiting to be played.
  [[nodiscard]] bool Idle() const { return _steps.empty(); }
  // Starts the step's input and plays the gestures' next event, if any.
  void FeedStep(int frame, const std::vector<engine::InputEvent>& polled, glm::vec2 screen,
                engine::Input& input) override;
  void Withhold(const std::vector<engine::InputEvent>& /*polled*/) override {}
  // A bot plays on: nothing pauses it.
  [[nodiscard]] bool Scripted() const override { return true; }
  void Clear() { _steps.clear(); }

 private:
  enum class Kind { Press, Move, Release };
  struct Step {
    Kind kind;
    glm::vec2 point;
  };
  std::deque<Step> _steps;
};

}  // namespace zor::sim
