#pragma once

namespace engine {

// What a task asks for when one of its steps returns: to end, or when to run its next step.
class TaskStep {
 public:
  enum class Kind { Done, NextFrame, AfterSeconds, AfterRealSeconds };

  static TaskStep Done() { return {Kind::Done, 0.0f}; }
  static TaskStep NextFrame() { return {Kind::NextFrame, 0.0f}; }
  // Resume once this many seconds of scaled time have passed (at the earliest next frame).
  static TaskStep AfterSeconds(float seconds) { return {Kind::AfterSeconds, seconds}; }
  // The same in unscaled time.
  static TaskStep AfterRealSeconds(float seconds) { return {Kind::AfterRealSeconds, seconds}; }

  Kind GetKind() const { return _kind; }
  float Seconds() const { return _seconds; }

 private:
  TaskStep(Kind kind, float seconds) : _kind(kind), _seconds(seconds) {}

  Kind _kind;
  float _seconds;
};

}  // namespace engine
