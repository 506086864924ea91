#pragma once

#include "framework/core/IZorService.h"

namespace zor::ui {

// The screen director: creates every screen and turns the services' events into what the
// player sees.
class IHUDUIService : public zor::core::IZorService {
 public:
  // Called last at start: opens the main menu and fills the enemy displays.
  virtual void HandleGameLoaded() = 0;
};

}  // namespace zor::ui
