/*
 * Wires the content system to the game: one function registers the record and component types, the
 * other runs the checks that need loaded content. Registration has to come before the load and the
 * checks after it, since they walk the finished records. The sprite checks here cover picture
 * names held in plain record fields, and the remaining checks are passed on to the engine and the
 * features. All findings go into the caller's error list, and the content itself is only read.
 */
#include "game/content/GameContent.h"

#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/MediaFileCheck.h"
#include "engine/ui/ImageSpriteCheck.h"
#include "framework/components/ComponentsContent.h"
#include "framework/console/ConsoleContent.h"
#include "framework/core/CoreContent.h"
#include "framework/splash/SplashContent.h"
#include "framework/ui/UIContent.h"
#include "game/features/buildings/BuildingContent.h"
#include "game/features/buildings/models/BuildingModel.h"
#include "game/features/currency/BuyGoldModel.h"
#include "game/features/currency/CurrencyContent.h"
#include "game/features/input/InputContentCheck.h"
#include "game/features/map/MapContent.h"
#include "game/features/powerups/PowerUpContent.h"
#include "game/features/ui/ScreenContent.h"
#include "game/features/units/UnitContent.h"
#include "game/features/units/UnitContentCheck.h"
#include "game/features/user/UserContent.h"
#include "game/features/user/UserModel.h"
#include "game/features/user/UserServiceSettings.h"
#include "game/installers/InstallersContent.h"
#include "game/services/audio/AudioServiceContent.h"
#include "game/services/camera/CameraContent.h"
#include "game/services/level/LevelContent.h"
#include "game/services/ui/HUDUIContent.h"
#include "game/services/vfx/VfxServiceContent.h"

namespace zor {

namespace {

// An empty name counts as "no picture" and passes. Any other name must be known to the content, or
// an error is filed under the given file and field path.
void CheckSprite(const engine::Content& content, const std::string& file, const std::string& path,
                 const std::string& sprite, engine::ContentErrors& errors) {
  if (sprite.empty() || engine::ui::HasSprite(content, sprite)) return;
  errors.Error(file, path, "unknown sprite \"" + sprite + "\"");
}

// Records that name a picture by its sprite: a missing one would draw nothing where it shows.
template <class R>
void CheckIcons(const engine::Content& content, engine::ContentErrors& errors) {
  // Works for any record type with an Icon() method. The reported path is fixed to "_icon", so a
  // type that stores its icon under another field name would be reported at the wrong place.
  for (const std::shared_ptr<R>& record : content.All<R>()) {
    CheckSprite(content, content.FileOf(*record), "_icon", record->Icon(), errors);
  }
}

// A new record type with an icon has to be added here, as nothing finds such types by itself.
void CheckRecordSprites(const engine::Content& content, engine::ContentErrors& errors) {
  CheckIcons<buildings::BuildingModel>(content, errors);
  CheckIcons<currency::BuyGoldModel>(content, errors);
  CheckIcons<user::UserModel>(content, errors);
  for (const std::shared_ptr<user::UserServiceSettings>& settings :
       content.All<user::UserServiceSettings>()) {
    for (std::size_t i = 0; i < settings->ProfileIcons().size(); ++i) {
      // The index is part of the path, so a bad third entry is reported at "_profileIcons[2]".
      CheckSprite(content, content.FileOf(*settings), "_profileIcons[" + std::to_string(i) + "]",
                  settings->ProfileIcons()[i], errors);
    }
  }
}

}  // namespace

// Records register on the content itself, while the engine's components go straight into the
// registry it holds.
void RegisterGameContent(engine::Content& content) {
  engine::RegisterEngineComponents(content.Components());
  core::RegisterUIContent(content);
  core::RegisterCoreContent(content);
  core::RegisterComponentsContent(content);
  core::RegisterSplashContent(content);
  console::RegisterConsoleContent(content);
  currency::RegisterCurrencyContent(content);
  maps::RegisterMapContent(content);
  user::RegisterUserContent(content);
  units::RegisterUnitContent(content);
  ui::RegisterScreenContent(content);
  installers::RegisterInstallersContent(content);
  buildings::RegisterBuildingContent(content);
  powerups::RegisterPowerUpContent(content);
  level::RegisterLevelContent(content);
  camera::RegisterCameraContent(content);
  ui::RegisterHUDUIContent(content);
  vfx::RegisterVfxServiceContent(content);
  audio::RegisterAudioServiceContent(content);
}

// No check stops the ones after it, so a single run reports the faults of every feature.
void CheckGameContent(const engine::Content& content, engine::ContentErrors& errors) {
  engine::CheckMediaFiles(content, errors);
  engine::ui::CheckImageSprites(content, errors);
  CheckRecordSprites(content, errors);
  units::CheckUnitContent(content, errors);
  input::CheckInputContent(content, errors);
  buildings::CheckBuildingContent(content, errors);
  powerups::CheckPowerUpContent(content, errors);
  vfx::CheckVfxServiceContent(content, errors);
  audio::CheckAudioServiceContent(content, errors);
}

}  // namespace zor
