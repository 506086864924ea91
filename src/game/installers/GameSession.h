#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimationSystem.h"
#include "engine/app/App.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/content/Content.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "framework/splash/SceneLoad.h"

namespace zor::installers {

class AppInstaller;

// One run of the game: the content, the game scene made from its template, and the clock,
// randomness and input its frames share. Whoever drives it (the headless loop, the window, a
// test) feeds the input and calls Step once per frame. Save files go to the process's
// engine::DataFolder.
//
// One session per process: its services stay registered in the framework's static tick list,
// as the game never tears them down; tests reset it between sessions. The framework timers
// are released by the installer when the scene ends (see ZorCoroutineRunner).
class GameSession {
 public:
  static constexpr std::string_view kSceneTemplate = "Game";
  // The scene list: the splash first, then the game it loads.
  static constexpr std::string_view kSplashSceneTemplate = "Splash";
  static constexpr std::string_view kPausedOverlayTemplate = "PFB_PausedOverlay";
  // Shown over the game while some progress could not be saved, naming the folder.
  static constexpr std::string_view kSaveNoticeTemplate = "PFB_SaveNotice";

  // The app starts on the splash; tests and scripted runs that count frames from the game's
  // start skip it.
  enum class FirstScene { SPLASH, GAME };

  // Throws std::runtime_error listing every fault when the content cannot be loaded or the
  // scene cannot be built.
  GameSession(const std::filesystem::path& contentFolder, std::uint64_t seed,
              FirstScene firstScene = FirstScene::GAME);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Restarts the game's random numbers from `seed`, before the first Step: a session built
  // once and copied into forked processes then plays each copy with a seed of its own.
  void Reseed(std::uint64_t seed) { _random = engine::Random(seed); }
  // Advances the clock one fixed step and runs one frame; nothing while paused. Shows or hides
  // the save notice after the frame.
  void Step();
  // Paused, the simulation holds still under a "Paused" overlay.
  void SetPaused(bool paused);
  [[nodiscard]] bool Paused() const { return _paused; }
  // Keeps the main camera's idea of the screen in line with the platform's.
  void SetScreenSize(glm::vec2 size);
  // The platform's sound device, set before the first frame; until then (and in tests) a
  // silent one that knows the content's clip lengths, so sound timers run all the same.
  void SetAudioDevice(engine::IAudioDevice& device);

  // The folder as the save notice names it: the home folder as "~", a long path cut in the
  // middle to one line. home may be null.
  static std::string ShownFolder(const std::string& folder, const char* home);

  engine::Input& Input() { return _input; }
  engine::Scene& Scene() { return _scene; }
  [[nodiscard]] const engine::Clock& Clock() const { return _clock; }
  // Null when the scene has no installer, or while the splash shows.
  [[nodiscard]] AppInstaller* Installer() const { return _installer; }

 private:
  engine::Content _content;
  engine::SilentAudioDevice _silentAudio;
  engine::Clock _clock;
  engine::Random _random;
  engine::Input _input;
  engine::physics::PhysicsWorld _physics;
  engine::AnimationSystem _animation;
  engine::Scene _scene;
  engine::App _app{_scene};
  void LoadGameScene();
  void UpdateSaveNotice();

  const engine::Template* _gameTemplate = nullptr;
  std::shared_ptr<core::SceneLoad> _pendingLoad;
  glm::vec2 _screenSize{0.0f};
  bool _paused = false;
  engine::GameObject* _pausedOverlay = nullptr;
  engine::GameObject* _saveNotice = nullptr;
  AppInstaller* _installer = nullptr;
};

}  // namespace zor::installers
