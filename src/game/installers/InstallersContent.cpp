/*
 * Makes the AppConfig record and the AppInstaller component known to the content, so a template
 * can carry the installer GameSession looks for.
 */
#include "game/installers/InstallersContent.h"

#include "engine/content/Content.h"
#include "game/installers/AppConfig.h"
#include "game/installers/AppInstaller.h"

namespace zor::installers {

void RegisterInstallersContent(engine::Content& content) {
  content.RegisterRecord<AppConfig>();
  content.Components().Register<AppInstaller>("AppInstaller");
}

}  // namespace zor::installers
