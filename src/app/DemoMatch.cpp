#include "app/DemoMatch.h"

#include "game/installers/AppInstaller.h"
#include "game/installers/GameSession.h"
#include "game/services/ui/HUDUIService.h"

namespace zor::app {

bool StartDemoMatch(installers::GameSession& session) {
  const installers::AppInstaller* installer = session.Installer();
  if (installer == nullptr) return false;
  for (core::IZorService* service : installer->Services()) {
    // As the start button does: matchmaking, then the match with its fight screen.
    if (auto* hud = dynamic_cast<ui::HUDUIService*>(service)) {
      hud->HandleStartFightButtonClicked();
      return true;
    }
  }
  return false;
}

}  // namespace zor::app
