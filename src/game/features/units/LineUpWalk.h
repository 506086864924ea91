#pragma once

namespace zor::units {

struct Armies;
struct BattleContext;

// The walk after the wave: the wave list walks out through the door to the exit point, then
// each unit on to its point of its class's line, where it joins the fight list.
class LineUpWalk {
 public:
  LineUpWalk(Armies& armies, const BattleContext& context);
  LineUpWalk(const LineUpWalk&) = delete;
  LineUpWalk& operator=(const LineUpWalk&) = delete;

  // Holds the gathered wave list still for the walk, heads it for the exit and numbers each
  // line (archers, the others) in gathering order.
  void Start();
  // Returns whether every unit has taken its place.
  bool Tick(float deltaTime);

 private:
  // Counted over the walkers and those already in place.
  [[nodiscard]] int CountInLine(bool ranged) const;

  Armies& _armies;
  const BattleContext& _context;
};

}  // namespace zor::units
