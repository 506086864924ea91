#pragma once

#include "game/features/ui/CardUIView.h"

namespace zor::ui {

// Buys one more unit for the cannon queue; its name and picture are authored.
class UnitCardUIView : public CardUIView {};

}  // namespace zor::ui
