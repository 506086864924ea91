#pragma once

#include <cstdint>

namespace engine {

// The simulation's frame clock. Every frame is one fixed step, whatever the real time, so a
// run gives the same result in a window, headless, on a slow or a fast machine.
class Clock {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;

  // Begins the next frame.
  void Step();

  // The frame's scaled time (the fixed step times the time scale) and unscaled time.
  float DeltaTime() const { return _deltaTime; }
  float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
  float TimeScale() const { return _timeScale; }
  // Takes effect from the next Step.
  void SetTimeScale(float timeScale) { _timeScale = timeScale; }

  // How many frames a second a window should draw; the simulation step stays fixed.
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

  // Frames begun so far: 0 before the first Step.
  std::uint64_t FrameCount() const { return _frameCount; }
  // Seconds since start, scaled and unscaled, up to the end of the current frame.
  double Time() const { return _time; }
  double UnscaledTime() const { return _unscaledTime; }

 private:
  float _timeScale = 1.0f;
  int _targetFrameRate = 60;
  float _deltaTime = 0.0f;
  float _unscaledDeltaTime = 0.0f;
  std::uint64_t _frameCount = 0;
  double _time = 0.0;
  double _unscaledTime = 0.0;
};

}  // namespace engine
