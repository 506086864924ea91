#pragma once

#include "framework/core/IZorService.h"

namespace zor::vfx {

// Plays pooled particle effects on unit and building events. Other services call nothing on
// it.
class IVfxService : public zor::core::IZorService {};

}  // namespace zor::vfx
