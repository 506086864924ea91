#pragma once

#include "game/features/ui/CardUIView.h"

namespace zor::ui {

// One bumper of the offer row; hidden once bought until the next bumper roll.
class BumperCardUIView : public CardUIView {};

}  // namespace zor::ui
