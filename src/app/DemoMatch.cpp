#include "app/DemoMatch.h"

#include "game/features/units/IUnitService.h"
#include "game/installers/AppInstaller.h"
#include "game/installers/GameSession.h"

namespace zor::app {

bool StartDemoMatch(installers::GameSession& session) {
  const installers::AppInstaller* installer = session.Installer();
  if (installer == nullptr) return false;
  for (core::IZorService* service : installer->Services()) {
    if (auto* units = dynamic_cast<units::IUnitService*>(service)) {
      units->StartFight();
      return true;
    }
  }
  return false;
}

}  // namespace zor::app
