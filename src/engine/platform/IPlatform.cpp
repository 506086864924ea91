/*
 * Passes a frame's pending events to the input; those polled along with a quit still apply.
 */
#include "engine/platform/IPlatform.h"

#include "engine/input/Input.h"

namespace engine {

bool IPlatform::PollEvents(Input& input) {
  input.BeginFrame();
  std::vector<InputEvent> events;
  const bool open = PollEvents(events);
  for (const InputEvent& event : events) event.ApplyTo(input);
  return open;
}

}  // namespace engine
