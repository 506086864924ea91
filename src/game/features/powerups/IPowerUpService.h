#pragma once

#include "framework/core/IZorService.h"

namespace zor::powerups {

// Pick-ups spawned on free board cells at a fixed interval; a unit rolling through one adds a
// unit to the army or upgrades the wave's first base unit.
class IPowerUpService : public zor::core::IZorService {
 public:
  // Registers for ticks; from then on it spawns in matches and between them.
  virtual void Run() = 0;
};

}  // namespace zor::powerups
