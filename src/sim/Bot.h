#pragma once

namespace zor::sim {

class Gestures;
class MatchView;

// A player of whole matches. It looks at the match through the view and acts only by asking
// for pointer gestures; the same seed and match give the same gestures.
class Bot {
 public:
  virtual ~Bot() = default;
  // Called every frame of a wave while no gesture is being played.
  virtual void Think(MatchView& view, Gestures& gestures) = 0;
};

}  // namespace zor::sim
