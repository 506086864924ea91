#pragma once

#include <string>

namespace engine {

class Fields;

// Switches state when its condition holds. An empty `from` means any state (tried before the
// current state's own transitions, and never into the state already playing). A transition
// with a parameter waits for it: a bool being true (If) or false (IfNot), a trigger being set
// (If; the trigger is used up). With an exit time it also waits for the state's normalised
// time to reach it; without a parameter the exit time alone decides.
struct AnimatorTransition {
  enum class Condition { If, IfNot };

  std::string from;
  std::string to;
  std::string parameter;
  Condition condition = Condition::If;
  float exitTime = -1.0f;  // below 0: none

  void Describe(Fields& fields);
};

}  // namespace engine
