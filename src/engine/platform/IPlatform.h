#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class DrawList;
class IAudioDevice;
class Input;

// What the frame loop needs from the outside world: a window with a renderer, pointer and
// keys, a sound device and a clock. Two implementations: the SDL window and the headless twin.
// Made once by the app before the loop and outlives it; main thread only.
class IPlatform {
 public:
  virtual ~IPlatform() = default;

  // Appends the pending pointer and key events to `events` as game points, for the frame loop
  // to decide which of them reach the game. Returns false once the player has asked to quit
  // (window closed). Headless there is no player: no events.
  virtual bool PollEvents(std::vector<InputEvent>& events) = 0;
  // Starts the frame's input (Input::BeginFrame) and feeds it every pending event, for a caller
  // that takes them all. Returns false once the player has asked to quit.
  bool PollEvents(Input& input);
  // True once after the window lost the keyboard focus; never headless.
  virtual bool TakeFocusLost() = 0;

  // The logical screen size: 1080 wide, height following the window's shape.
  virtual glm::vec2 ScreenSize() const = 0;

  // Draws the frame and shows it (waiting for vsync in a window). Headless keeps it only as the
  // last drawn frame.
  virtual void Render(const DrawList& frame) = 0;

  virtual IAudioDevice& Audio() = 0;

  // Monotonic real time in seconds, for pacing the fixed steps.
  virtual double RealTime() const = 0;
  // True for a window: the loop runs as many fixed steps as real time says (at most 5 per drawn
  // frame). False for headless: one step per frame, as fast as possible.
  virtual bool PacedByRealTime() const = 0;

  // Writes the last drawn frame as a PNG file. False with a reason in `error` when it cannot
  // (no frame drawn yet, a file error, or a platform that does not draw pixels).
  virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
};

}  // namespace engine
