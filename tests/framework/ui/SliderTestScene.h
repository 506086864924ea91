#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/ZorCoroutineRunner.h"
#include "framework/ui/UIContent.h"
#include "support/EngineContent.h"
#include "support/ProcessState.h"
#include "support/UITestScene.h"

namespace zor::core {

// A UI scene whose content holds the template "PFB_Slider" (and any others given),
// instantiated under a screen canvas; the framework's timers start fresh.
class SliderTestScene {
 public:
  explicit SliderTestScene(const std::string& sliderJson,
                           std::vector<std::pair<std::string, std::string>> others = {})
      : data(WithSlider(sliderJson, std::move(others)), RegisterUIContent) {
    ResetProcessStateForTests();
    EXPECT_TRUE(data.loaded) << data.errors.Format();
    ui.scene.Context().content = &data.content;
    canvas = &ui.AddCanvas("Canvas");
    if (data.loaded)
      root =
          &ui.scene.Instantiate(*data.content.FindTemplate("PFB_Slider"), &canvas->GetTransform());
  }
  ~SliderTestScene() { ResetProcessStateForTests(); }
  SliderTestScene(const SliderTestScene&) = delete;
  SliderTestScene& operator=(const SliderTestScene&) = delete;

  // A component of the slider's root ("") or of an object below it.
  template <class T>
  T& Get(const std::string& path = "") {
    engine::Transform* found =
        path.empty() ? &root->GetTransform() : root->GetTransform().Find(path);
    T* component = found != nullptr ? found->GetGameObject().GetComponent<T>() : nullptr;
    if (component == nullptr) throw std::runtime_error("no such component at \"" + path + "\"");
    return *component;
  }

  static std::vector<std::pair<std::string, std::string>> WithSlider(
      const std::string& sliderJson, std::vector<std::pair<std::string, std::string>> others) {
    others.emplace_back("PFB_Slider.json", sliderJson);
    return others;
  }

  EngineContent data;
  engine::ui::UITestScene ui;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* root = nullptr;
};

}  // namespace zor::core
