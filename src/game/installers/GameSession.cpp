#include "game/installers/GameSession.h"

#include <stdexcept>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "game/content/GameContent.h"
#include "game/installers/AppInstaller.h"

namespace zor::installers {

GameSession::GameSession(const std::filesystem::path& contentFolder, std::uint64_t seed)
    : _random(seed) {
  RegisterGameContent(_content);
  engine::ContentErrors errors;
  _content.Load(contentFolder, errors);
  CheckGameContent(_content, errors);
  if (errors.HasErrors()) {
    throw std::runtime_error(errors.Format());
  }
  const engine::Template* sceneTemplate = _content.FindTemplate(kSceneTemplate);
  if (sceneTemplate == nullptr) {
    throw std::runtime_error(contentFolder.string() + ": no scene template \"" +
                             std::string(kSceneTemplate) + "\"");
  }
  engine::SceneContext& context = _scene.Context();
  context.clock = &_clock;
  context.input = &_input;
  context.random = &_random;
  context.content = &_content;
  context.physics = &_physics;
  context.animation = &_animation;
  _scene.AddSystem(_physics, engine::SceneSystem::Phase::BeforeUpdate);
  _scene.AddSystem(_animation, engine::SceneSystem::Phase::Late);
  engine::Scene::SetCurrent(&_scene);
  _app.onError = [](const std::string& message) { engine::Log::Error(message); };
  _installer = _scene.Instantiate(*sceneTemplate).GetComponentInChildren<AppInstaller>(true);
}

void GameSession::Step() {
  _clock.Step();
  _app.Step(_clock.DeltaTime(), _clock.UnscaledDeltaTime());
}

void GameSession::SetScreenSize(glm::vec2 size) {
  if (engine::Camera* camera = _scene.Context().mainCamera) {
    camera->SetScreenSize(size);
  }
}

}  // namespace zor::installers
