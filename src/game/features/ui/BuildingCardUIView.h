#pragma once

#include "game/features/ui/CardUIView.h"

namespace zor::ui {

// The single building of the offer; replaced by a new draw once placed.
class BuildingCardUIView : public CardUIView {};

}  // namespace zor::ui
