#pragma once

#include <glm/vec2.hpp>

namespace engine {

// The game's screen is always 1080 logical pixels wide; its height follows the window's shape
// (1920 for the default 540 x 960 window). Backends convert window pixels once, here.
class LogicalScreen {
 public:
  static constexpr float kWidth = 1080.0f;
  static constexpr float kDefaultHeight = 1920.0f;

  LogicalScreen() = default;
  // windowWidth/windowHeight: the drawable size in real pixels. A degenerate size (a minimised
  // window reports 0) keeps the default shape.
  LogicalScreen(int windowWidth, int windowHeight);

  glm::vec2 Size() const { return {kWidth, _height}; }
  // Real pixels per logical pixel.
  float Scale() const { return _scale; }

  // A window point (real pixels, y down) as a game point (logical pixels, y up).
  glm::vec2 WindowToGame(glm::vec2 windowPoint) const;
  // A drawing point (logical pixels, y down) in window pixels.
  glm::vec2 DrawToWindow(glm::vec2 drawPoint) const { return drawPoint * _scale; }
  // Game point (y up) to drawing point (y down), both logical.
  glm::vec2 GameToDraw(glm::vec2 gamePoint) const { return {gamePoint.x, _height - gamePoint.y}; }

 private:
  float _height = kDefaultHeight;
  float _scale = 1.0f;
};

}  // namespace engine
