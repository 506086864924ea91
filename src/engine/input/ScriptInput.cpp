/*
 * Opens the step's input before the script's due events go in; `polled` and `screen` are ignored.
 */
#include "engine/input/ScriptInput.h"

#include "engine/input/Input.h"

namespace engine {

void ScriptInput::FeedStep(int frame, const std::vector<InputEvent>& /*polled*/,
                           glm::vec2 /*screen*/, Input& input) {
  input.BeginFrame();
  if (_script) _script->Feed(frame, input);
}

}  // namespace engine
