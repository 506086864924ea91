#pragma once

#include <memory>

namespace zor::units {

struct Armies;
struct BattleContext;
class IUnitService;
class Unit;

// The wave: the player's units walk up the cannon queue, the cannon shoots the front one onto
// the board at its cadence, and units the board's roads bring back to the cannon queue up
// again, until the wave's time is up. Moves units between the queue, the shot in flight and
// the wave list; raises the wave timer and the shots on the service's events.
class CannonWave {
 public:
  CannonWave(Armies& armies, const BattleContext& context, IUnitService& events);
  CannonWave(const CannonWave&) = delete;
  CannonWave& operator=(const CannonWave&) = delete;

  // Winds the wave timer up again; the army is queued by the service.
  void Start();
  [[nodiscard]] bool IsTimeUp() const { return _waveTimer <= 0.0f; }
  void Tick(float deltaTime, bool isSlowMotionOn);
  // Puts the unit at the back of the queue; `instantReposition` moves its view there at once.
  void Enqueue(const std::shared_ptr<Unit>& unit, bool instantReposition);
  // Ends the wave: the queue, then the shot in flight (whose shot is called off), join the
  // wave list.
  void Gather();
  [[nodiscard]] float WaveTimer() const { return _waveTimer; }

 private:
  void WalkQueue(float deltaTime);
  void MoveWaveUnits(float deltaTime, bool isSlowMotionOn);
  void RunCannonCadence(float deltaTime);
  void Shoot();
  void HandleShot();

  Armies& _armies;
  const BattleContext& _context;
  IUnitService& _events;
  float _waveTimer = 0.0f;
  float _previousWaveTimer = 0.0f;
  float _cannonTimer = 0.0f;
};

}  // namespace zor::units
