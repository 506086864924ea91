#include "engine/input/WindowInput.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <utility>

#include "engine/input/Input.h"

namespace engine {

namespace {

using Action = InputEvent::Action;

constexpr float kGrid = 64.0f;  // steps per logical pixel; exact in a float and in decimal text

bool IsPointer(const InputEvent& event) { return event.action <= Action::Up; }

// A point of a screen of `from` (y up) on a screen of `to`: the bottom stays the bottom, the top
// the top; the same point when both screens are alike.
glm::vec2 Scaled(glm::vec2 point, glm::vec2 from, glm::vec2 to) {
  return glm::clamp(point * (to / from), glm::vec2(0.0f), to);
}

}  // namespace

WindowInput::WindowInput(std::optional<InputScript> script, std::unique_ptr<InputRecorder> recorder)
    : _script(std::move(script)), _recorder(std::move(recorder)) {}

void WindowInput::FeedStep(int frame, const std::vector<InputEvent>& polled, glm::vec2 screen,
                           Input& input) {
  input.BeginFrame();
  if (_script) {
    _script->Feed(frame, [&](const InputEvent& event) {
      InputEvent mapped = event;
      if (IsPointer(event)) mapped.point = Scaled(event.point, kScriptScreen, screen);
      Deliver(frame, mapped, screen, input);
    });
    return;
  }
  if (_withheldRelease)
    Deliver(frame, *std::exchange(_withheldRelease, std::nullopt), screen, input);
  for (const InputEvent& event : polled) Deliver(frame, event, screen, input);
}

void WindowInput::Withhold(const std::vector<InputEvent>& polled) {
  for (const InputEvent& event : polled) {
    if (event.action == Action::Up) _withheldRelease = event;
  }
}

void WindowInput::Deliver(int frame, InputEvent event, glm::vec2 screen, Input& input) {
  if (IsPointer(event)) {
    const glm::vec2 point = event.point;
    const bool onScreen =
        point.x >= 0.0f && point.y >= 0.0f && point.x <= screen.x && point.y <= screen.y;
    if (event.action == Action::Down && !onScreen) return;
    event.point = glm::round(glm::clamp(point, glm::vec2(0.0f), screen) * kGrid) / kGrid;
  }
  event.ApplyTo(input);
  if (_recorder) {
    InputEvent recorded = event;
    if (IsPointer(event)) recorded.point = Scaled(event.point, screen, kScriptScreen);
    _recorder->Record(frame, recorded, kScriptScreen);
  }
}

}  // namespace engine
