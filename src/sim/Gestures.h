#pragma once

#include <deque>

#include <glm/vec2.hpp>

namespace engine {
class Input;
}

namespace zor::sim {

// Pointer gestures a bot asks for, played out one pointer event a frame through the
// platform's input feeder, as a finger would: a tap is a press and a release; a drag presses,
// slides over a few frames and lets go.
class Gestures {
 public:
  static constexpr int kDragSteps = 6;

  void Tap(glm::vec2 point);
  void Drag(glm::vec2 from, glm::vec2 to);
  // Nothing is waiting to be played.
  [[nodiscard]] bool Idle() const { return _steps.empty(); }
  // Plays this frame's step, if any.
  void Feed(engine::Input& input);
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
