// The input-script reader over any text, and every event it accepts fed to the input.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::optional<engine::InputScript> script =
      engine::InputScript::Parse(text, "fuzz.txt", {1080.0f, 1920.0f}, error);
  if (!script) return 0;
  engine::Input input;
  const int last = script->Events().empty() ? 0 : script->Events().back().frame;
  // Frames in between change nothing; feeding each event's frame covers every step.
  for (const engine::InputScript::Event& event : script->Events()) {
    input.BeginFrame();
    script->Feed(event.frame, input);
  }
  input.BeginFrame();
  script->Feed(last, input);
  if (!script->Done()) __builtin_trap();
  return 0;
}
