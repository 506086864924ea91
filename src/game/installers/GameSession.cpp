/*
 * Builds one run of the game from a content folder and advances it frame by frame. The constructor
 * loads and checks the content, points the scene's context at the session's own clock, input,
 * random numbers and systems, then instantiates either the game template or the splash. On the
 * splash path, the splash's service gets a loader that only records a request, and the next
 * unpaused Step builds the game scene from it. The pause overlay and the save notice are made when
 * first needed, then switched on and off.
 */
#include "game/installers/GameSession.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/persistence/SaveFileStore.h"
#include "framework/splash/SplashScreenService.h"
#include "game/content/GameContent.h"
#include "game/installers/AppInstaller.h"

namespace zor::installers {

GameSession::GameSession(const std::filesystem::path& contentFolder, std::uint64_t seed,
                         FirstScene firstScene)
    : _random(seed) {
  // Registration comes first so that loading knows the record and component types. Faults from
  // loading and from the game's own checks gather in one list, so a single throw reports both.
  RegisterGameContent(_content);
  engine::ContentErrors errors;
  _content.Load(contentFolder, errors);
  CheckGameContent(_content, errors);
  if (errors.HasErrors()) {
    throw std::runtime_error(errors.Format());
  }
  _gameTemplate = _content.FindTemplate(kSceneTemplate);
  if (_gameTemplate == nullptr) {
    throw std::runtime_error(contentFolder.string() + ": no scene template \"" +
                             std::string(kSceneTemplate) + "\"");
  }
  _silentAudio =
      engine::SilentAudioDevice(engine::AudioClipLibrary::Load(contentFolder / "audio").Lengths());
  // The context keeps the addresses of this session's members, so the session must stay where it
  // was built; the deleted copy operations ensure that. They are set before the first Instantiate
  // below, so components find them from the start.
  engine::SceneContext& context = _scene.Context();
  context.audio = &_silentAudio;
  context.clock = &_clock;
  context.input = &_input;
  context.random = &_random;
  context.content = &_content;
  context.physics = &_physics;
  context.animation = &_animation;
  _scene.AddSystem(_physics, engine::SceneSystem::Phase::BeforeUpdate);
  _scene.AddSystem(_animation, engine::SceneSystem::Phase::Late);
  _app.onError = [](const std::string& message) { engine::Log::Error(message); };
  const engine::Template* splash =
      firstScene == FirstScene::SPLASH ? _content.FindTemplate(kSplashSceneTemplate) : nullptr;
  // A null splash has two causes. This test removes the missing template, so the null test after
  // it can only mean that the run starts in the game.
  if (firstScene == FirstScene::SPLASH && splash == nullptr) {
    throw std::runtime_error(contentFolder.string() + ": no scene template \"" +
                             std::string(kSplashSceneTemplate) + "\"");
  }
  if (splash == nullptr) {
    LoadGameScene();
    return;
  }
  engine::GameObject& splashScene = _scene.Instantiate(*splash);
  if (auto* service = splashScene.GetComponentInChildren<core::SplashScreenService>(true)) {
    service->SetSceneLoader([this] {
      // The game is the last scene of the list: it is loaded once.
      if (_pendingLoad) return std::shared_ptr<core::SceneLoad>();
      // The splash and the session share this object: the splash holds it as its handle while Step
      // marks it done. Nothing is instantiated inside the callback.
      _pendingLoad = std::make_shared<core::SceneLoad>();
      return _pendingLoad;
    });
  }
}

// Runs from the constructor or from Step. A screen size received during the splash went to
// whatever camera was main then, so it is handed on again here; x stays 0 until SetScreenSize has
// been given a size.
void GameSession::LoadGameScene() {
  _installer = _scene.Instantiate(*_gameTemplate).GetComponentInChildren<AppInstaller>(true);
  if (_screenSize.x > 0.0f) SetScreenSize(_screenSize);
}

void GameSession::Step() {
  // Returning before everything else also holds back a requested scene load and leaves the save
  // notice as it was.
  if (_paused) return;
  // A requested load completes at the start of the next frame, before anything steps.
  if (_pendingLoad && !_pendingLoad->isDone) {
    // The scene is built before the handle reports completion, so whoever sees isDone finds the
    // game there. The finished handle is kept: isDone stops a second load here, and the non-null
    // pointer makes the loader refuse further requests.
    LoadGameScene();
    _pendingLoad->progress = 1.0f;
    _pendingLoad->isDone = true;
  }
  _clock.Step();
  _app.Step(_clock.DeltaTime(), _clock.UnscaledDeltaTime());
  UpdateSaveNotice();
}

std::string GameSession::ShownFolder(const std::string& folder, const char* home) {
  std::string shown = folder;
  const std::string_view homeFolder = home != nullptr ? home : "";
  // The home folder must end at a path boundary. With home "/home/me", "/home/me/saves" becomes
  // "~/saves", but "/home/menu" stays whole because 'n' follows the prefix. A null, empty or
  // one-character home is never shortened.
  if (homeFolder.size() > 1 && shown.starts_with(homeFolder) &&
      (shown.size() == homeFolder.size() || shown[homeFolder.size()] == '/')) {
    shown = "~" + shown.substr(homeFolder.size());
  }
  // One line of the strip: the start says where, the end which folder.
  constexpr std::size_t kLine = 70, kHead = 20;
  // The tail gets 70 - 20 - 3 = 47 characters, so a 100-character path becomes 20 + 3 + 47 = 70.
  if (shown.size() > kLine) {
    shown = shown.substr(0, kHead) + "..." + shown.substr(shown.size() - (kLine - kHead - 3));
  }
  return shown;
}

// Called after each unpaused frame. The notice is made at the first unsaved progress and then
// reused; its folder text is set again on every such frame, so it follows a change of folder.
void GameSession::UpdateSaveNotice() {
  const bool unsaved = persistence::SaveFileStore::HasUnsaved();
  if (_saveNotice == nullptr && unsaved) {
    const engine::Template* notice = _content.FindTemplate(kSaveNoticeTemplate);
    if (notice == nullptr) return;  // the log still says it
    _saveNotice = &_scene.Instantiate(*notice);
  }
  if (_saveNotice == nullptr) return;
  _saveNotice->SetActive(unsaved);
  if (!unsaved) return;
  if (engine::Transform* folder = _saveNotice->GetTransform().Find("Strip/Folder")) {
    if (auto* text = folder->GetGameObject().GetComponent<engine::ui::Text>()) {
      text->SetText(ShownFolder(persistence::SaveFileStore::UnsavedFolder(), std::getenv("HOME")));
    }
  }
}

// The flag is set before the overlay is looked up, so a missing template cannot prevent the pause.
// Resuming before any pause creates no overlay.
void GameSession::SetPaused(bool paused) {
  _paused = paused;
  if (_pausedOverlay == nullptr && paused) {
    const engine::Template* overlay = _content.FindTemplate(kPausedOverlayTemplate);
    if (overlay == nullptr) return;  // content without the overlay pauses all the same
    _pausedOverlay = &_scene.Instantiate(*overlay);
  }
  if (_pausedOverlay != nullptr) _pausedOverlay->SetActive(paused);
}

// Only the address is kept, so the device must outlive its use by the scene.
void GameSession::SetAudioDevice(engine::IAudioDevice& device) { _scene.Context().audio = &device; }

// The size is remembered even without a main camera, so LoadGameScene can apply it later.
void GameSession::SetScreenSize(glm::vec2 size) {
  _screenSize = size;
  if (engine::Camera* camera = _scene.Context().mainCamera) {
    camera->SetScreenSize(size);
  }
}

}  // namespace zor::installers
