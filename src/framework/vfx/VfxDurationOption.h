#pragma once

#include <cstdint>

namespace zor::vfx {

// How long an effect stays visible.
enum class VfxDurationOption : std::int32_t {
  FIXED_DURATION = 0,            // Duration seconds of scaled game time
  PARTICLE_SYSTEM_DURATION = 1,  // the main duration of the effect's particle emitter
  FOREVER = 2,                   // until hidden, or until its follow target is gone
};

}  // namespace zor::vfx
