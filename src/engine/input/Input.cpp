/*
 * Turns a stream of pointer and keyboard events into the state of one frame. The pointer methods
 * go through Feed, which either applies an event at once or queues it in _pending, and BeginFrame
 * replays that queue until a second transition would fall into the same frame. Key names and typed
 * text bypass the queue and last until the next BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <iterator>

namespace engine {

void Input::BeginFrame() {
  _down = false;
  _up = false;
  _keys.clear();
  _text.clear();
  // Replay held-back events up to (not including) the second transition.
  while (!_pending.empty()) {
    const Pending next = _pending.front();
    // With a press, a release and another press waiting, each takes effect in its own frame, one
    // after the other. A move is applied in the frame of the transition before it.
    if (next.kind != EventKind::Move && TransitionThisFrame()) break;
    _pending.pop_front();
    Apply(next);
  }
}

void Input::Feed(const Pending& event) {
  // Once something waits, everything after it waits too, so the order is kept.
  if (!_pending.empty() || (event.kind != EventKind::Move && TransitionThisFrame())) {
    _pending.push_back(event);
    return;
  }
  Apply(event);
}

void Input::Apply(const Pending& event) {
  switch (event.kind) {
    case EventKind::Press:
      // Returning here also skips the position update at the end, so an ignored press or release
      // does not move the pointer.
      if (_held) return;  // a second press without a release is not a new primary press
      _down = true;
      _held = true;
      break;
    case EventKind::Release:
      if (!_held) return;
      _up = true;
      _held = false;
      break;
    case EventKind::Move:
      break;
  }
  _position = event.point;
}

void Input::PointerPress(glm::vec2 gamePoint) { Feed({EventKind::Press, gamePoint}); }

void Input::PointerMove(glm::vec2 gamePoint) { Feed({EventKind::Move, gamePoint}); }

void Input::PointerRelease(glm::vec2 gamePoint) { Feed({EventKind::Release, gamePoint}); }

void Input::KeyPress(std::string_view name) { _keys.emplace_back(name); }

bool Input::IsKeyName(std::string_view name) {
  static constexpr std::string_view kNamed[] = {
      "Escape", "BackQuote", "Return", "Backspace", "Tab", "Space",  "Delete",  "Up",
      "Down",   "Left",      "Right",  "Home",      "End", "PageUp", "PageDown"};
  if (std::find(std::begin(kNamed), std::end(kNamed), name) != std::end(kNamed)) return true;
  if (name.size() == 1)
    return (name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9');
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    int number = 0;
    for (const char c : name.substr(1)) {
      if (c < '0' || c > '9') return false;
      number = number * 10 + (c - '0');
    }
    // The test for a leading zero refuses F01, and the range refuses F13, while F1 and F12 pass.
    return name[1] != '0' && number >= 1 && number <= 12;
  }
  return false;
}

void Input::TextTyped(std::string_view utf8) { _text.append(utf8); }

bool Input::KeyDown(std::string_view name) const {
  return std::find(_keys.begin(), _keys.end(), name) != _keys.end();
}

}  // namespace engine
