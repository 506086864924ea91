#pragma once

#include <glm/vec2.hpp>

namespace engine {

// The game's screen is always 1080 logical pixels wide and keeps a portrait shape: its height
// follows the window's shape between 1920 (the default 540 x 960 window) and kMaxHeight. A
// window of another shape shows that screen centred and as large as fits, with bars at the
// sides (wider) or above and below (taller), never stretched. Backends convert window pixels
// once, here.
class LogicalScreen {
 public:
  static constexpr float kWidth = 1080.0f;
  static constexpr float kDefaultHeight = 1920.0f;
  // About the tallest phone shape; a taller window gets bars above and below.
  static constexpr float kMaxHeight = 2340.0f;

  LogicalScreen() = default;
  // windowWidth/windowHeight: the drawable size in real pixels. A degenerate size (a minimised
  // window reports 0) keeps the default shape.
  LogicalScreen(int windowWidth, int windowHeight);

  glm::vec2 Size() const { return {kWidth, _height}; }
  // Real pixels per logical pixel.
  float Scale() const { return _scale; }
  // Where the game's screen begins in the window, in real pixels (the bar at the left, at the top).
  glm::vec2 Offset() const { return _offset; }

  // A window point (real pixels, y down) as a game point (logical pixels, y up). A point on a
  // bar lands outside the game's screen.
  glm::vec2 WindowToGame(glm::vec2 windowPoint) const;
  // A drawing point (logical pixels, y down) in window pixels.
  glm::vec2 DrawToWindow(glm::vec2 drawPoint) const { return drawPoint * _scale + _offset; }
  // Game point (y up) to drawing point (y down), both logical.
  glm::vec2 GameToDraw(glm::vec2 gamePoint) const { return {gamePoint.x, _height - gamePoint.y}; }

 private:
  float _height = kDefaultHeight;
  float _scale = 1.0f;
  glm::vec2 _offset{0.0f};
};

}  // namespace engine
