#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/input/IStepInput.h"
#include "engine/input/InputScript.h"

namespace engine {

// A headless run's input: its script's events exactly as written, each in the step it names;
// without a script, no input at all. There is no player, so nothing is polled.
class ScriptInput : public IStepInput {
 public:
  explicit ScriptInput(std::optional<InputScript> script) : _script(std::move(script)) {}

  void FeedStep(int frame, const std::vector<InputEvent>& polled, glm::vec2 screen,
                Input& input) override;
  void Withhold(const std::vector<InputEvent>& /*polled*/) override {}
  [[nodiscard]] bool Scripted() const override { return _script.has_value(); }

 private:
  std::optional<InputScript> _script;
};

}  // namespace engine
