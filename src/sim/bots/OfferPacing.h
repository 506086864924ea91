#pragma once

namespace zor::sim {

class Gestures;
class MatchView;

// When a shopping bot looks at the offer, and its free re-rolls: every few frames while the
// offer is open, a few re-rolls a round.
class OfferPacing {
 public:
  OfferPacing(int framesBetweenLooks, int rerollsPerRound)
      : _framesBetweenLooks(framesBetweenLooks), _rerollsPerRound(rerollsPerRound) {}

  // Whether to look now: the time has come and the offer is open.
  bool Due(MatchView& view);
  // Look again as soon as the gesture asked for has been played.
  void Soon() { _framesToWait = 0; }
  // Taps the re-roll button unless this round's re-rolls are spent; whether it did.
  bool Reroll(MatchView& view, Gestures& gestures);

 private:
  int _framesBetweenLooks;
  int _rerollsPerRound;
  int _framesToWait = 0;
  int _round = 0;
  int _rerolls = 0;
};

}  // namespace zor::sim
