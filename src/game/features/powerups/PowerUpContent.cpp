#include "game/features/powerups/PowerUpContent.h"

#include "engine/content/Content.h"
#include "game/features/powerups/PowerUpModel.h"
#include "game/features/powerups/PowerUpServiceSettings.h"
#include "game/features/powerups/PowerUpView.h"

namespace zor::powerups {

void RegisterPowerUpContent(engine::Content& content) {
  content.RegisterRecord<PowerUpModel>();
  content.RegisterRecord<PowerUpServiceSettings>();
  content.Components().Register<PowerUpView>("PowerUpView");
}

}  // namespace zor::powerups
