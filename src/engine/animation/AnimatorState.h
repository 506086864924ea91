#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationChannel.h"

namespace engine {

class Fields;

// A named state of an animator: one clip of `length` seconds that moves its channels.
struct AnimatorState {
  std::string name;
  float length = 1.0f;
  bool loop = false;  // otherwise it holds its last pose once its time is up
  std::vector<AnimationChannel> channels;

  void Describe(Fields& fields);
  // The point of a clip (looping or not) for a normalised time that may run past 1.
  [[nodiscard]] static float ClipTime(float normalizedTime, bool loop);
};

}  // namespace engine
