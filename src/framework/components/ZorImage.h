#pragma once

#include "engine/ui/Image.h"

namespace zor::core {

// The framework's own image type, so screens can name it; it adds nothing to the engine's.
class ZorImage : public engine::ui::Image {};

}  // namespace zor::core
