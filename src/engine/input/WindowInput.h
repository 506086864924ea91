#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/input/IStepInput.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"

namespace engine {

class Input;

// Decides what of a window's input reaches the game, and records it, so that a run replays
// exactly from its record, headless or in the window:
// - the game gets input only in the steps it runs, as a headless run does: the first step of a
//   drawn frame gets what was polled for it; what came while no step ran is dropped, except a
//   release, which the next step gets so a drag does not stay held;
// - pointer points stay on the game's screen, on a 1/64-pixel grid that a record's text keeps
//   exactly; a press beside the screen (on a bar) is dropped;
// - a script replaces the player's pointer and keys; its points, on the 1080 x 1920 screen of a
//   headless run, are mapped to the window's screen, and the record maps them back.
class WindowInput : public IStepInput {
 public:
  static constexpr glm::vec2 kScriptScreen{1080.0f, 1920.0f};

  WindowInput(std::optional<InputScript> script, std::unique_ptr<InputRecorder> recorder);

  [[nodiscard]] bool Scripted() const override { return _script.has_value(); }
  [[nodiscard]] InputRecorder* Recorder() const { return _recorder.get(); }

  // Starts the input of step `frame` (Input::BeginFrame) and hands it its events: the script's
  // due by then, else `polled` (game points of a screen of `screen`).
  void FeedStep(int frame, const std::vector<InputEvent>& polled, glm::vec2 screen,
                Input& input) override;
  // A release no step saw goes to the next step, so a drag does not stay held.
  void Withhold(const std::vector<InputEvent>& polled) override;

 private:
  void Deliver(int frame, InputEvent event, glm::vec2 screen, Input& input);

  std::optional<InputScript> _script;
  std::unique_ptr<InputRecorder> _recorder;
  std::optional<InputEvent> _withheldRelease;
};

}  // namespace engine
