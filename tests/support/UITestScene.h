#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

struct Layout {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0.0f};
  glm::vec2 size{100.0f};
};

// A scene with a main camera (for the screen size), input and helpers to build UI in code.
class UITestScene {
 public:
  explicit UITestScene(glm::vec2 screen = {1080.0f, 1920.0f}) {
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag(std::string(Camera::kMainCameraTag));
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera = &cameraObject.AddComponent<Camera>();
    camera->SetScreenSize(screen);
    scene.Context().input = &input;
  }

  GameObject& AddCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject& object = scene.CreateObject(name);
    object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    return object;
  }

  GameObject& AddElement(const std::string& name, GameObject& parent, const Layout& layout = {}) {
    GameObject& object = scene.CreateObject(name, &parent.GetTransform());
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin(layout.anchorMin);
    rect.SetAnchorMax(layout.anchorMax);
    rect.SetPivot(layout.pivot);
    rect.SetSizeDelta(layout.size);
    rect.SetAnchoredPosition(layout.position);
    return object;
  }

  EventSystem& AddEventSystem() {
    return scene.CreateObject(std::string(EventSystem::kObjectName)).AddComponent<EventSystem>();
  }

  // One frame: the platform's part, then the systems before the update, then the update.
  template <class Feed>
  void Frame(Feed&& feed, float deltaTime = 1.0f / 60.0f) {
    input.BeginFrame();
    feed(input);
    scene.RunSystems(SceneSystem::Phase::BeforeUpdate, deltaTime, deltaTime);
    scene.Update(deltaTime);
  }
  void Click(glm::vec2 down, glm::vec2 up) {
    Frame([&](Input& i) { i.PointerPress(down); });
    Frame([&](Input& i) { i.PointerMove(up); });
    Frame([&](Input& i) { i.PointerRelease(up); });
  }

  Scene scene;
  Input input;
  Camera* camera = nullptr;
};

// The screen box of an element on a screen canvas (world points are screen points there):
// min corner and max corner, y up.
inline glm::vec4 ScreenBox(const GameObject& object) {
  const auto corners = object.GetComponent<RectTransform>()->WorldCorners();
  return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

}  // namespace engine::ui
