/*
 * Hands an event to the matching Input method, passing the point for pointer actions and the
 * string for typed text and key names.
 */
#include "engine/input/InputEvent.h"

#include "engine/input/Input.h"

namespace engine {

void InputEvent::ApplyTo(Input& input) const {
  switch (action) {
    case Action::Down:
      input.PointerPress(point);
      break;
    case Action::Move:
      input.PointerMove(point);
      break;
    case Action::Up:
      input.PointerRelease(point);
      break;
    case Action::Text:
      input.TextTyped(text);
      break;
    case Action::Key:
      input.KeyPress(text);
      break;
  }
}

}  // namespace engine
