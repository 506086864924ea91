#pragma once

#include <deque>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The pointer and keyboard state of one frame. The platform (or a script or bot) feeds it
// between BeginFrame() and the frame's game code; the game only reads it.
//
// One primary pointer (mouse button or first finger). Positions are game points: logical
// pixels, y up from the bottom-left of the logical screen. A press and a release that arrive
// in the same frame are spread over two frames, so every press is seen as down and every
// release as up, in order, however short the click.
class Input {
 public:
  // Starts a frame: forgets last frame's edges, keys and text, then applies one pointer
  // transition that an earlier frame had to hold back.
  void BeginFrame();

  // Feeding side.
  void PointerPress(glm::vec2 gamePoint);
  void PointerMove(glm::vec2 gamePoint);
  void PointerRelease(glm::vec2 gamePoint);
  // Key names: "Escape", "F1".."F12", "BackQuote", "Return", "Backspace", "Tab", "Space",
  // "Delete", "Up", "Down", "Left", "Right", "Home", "End", "PageUp", "PageDown",
  // "A".."Z", "0".."9".
  void KeyPress(std::string_view name);
  // Whether `name` is one of the key names above.
  [[nodiscard]] static bool IsKeyName(std::string_view name);
  void TextTyped(std::string_view utf8);

  // Reading side.
  bool PointerDown() const { return _down; }  // pressed this frame
  bool PointerHeld() const { return _held; }  // pressed now (also true in the frame of the press)
  bool PointerUp() const { return _up; }      // released this frame
  glm::vec2 PointerPosition() const { return _position; }
  bool KeyDown(std::string_view name) const;  // pressed this frame
  const std::vector<std::string>& KeysDown() const { return _keys; }
  const std::string& Text() const { return _text; }

 private:
  enum class EventKind { Press, Move, Release };
  struct Pending {
    EventKind kind;
    glm::vec2 point;
  };
  void Feed(const Pending& event);
  void Apply(const Pending& event);
  bool TransitionThisFrame() const { return _down || _up; }

  bool _down = false;
  bool _held = false;
  bool _up = false;
  glm::vec2 _position{0.0f, 0.0f};
  std::vector<std::string> _keys;
  std::string _text;
  std::deque<Pending> _pending;  // events held back for later frames, oldest first
};

}  // namespace engine
