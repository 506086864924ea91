#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "game/content/GameContent.h"
#include "game/features/ui/FightUIView.h"
#include "game/features/ui/FightUserUIView.h"
#include "game/features/ui/MatchmakingUIView.h"
#include "game/features/user/User.h"
#include "support/ProcessState.h"
#include "support/UITestScene.h"

namespace zor::ui::testing {

// The game's own content (so the authored screens are what is tested) in a UI scene with a
// seeded random source; the screens' and timers' process-wide state reset around each test.
class ScreensWorld {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  ScreensWorld() : random(11) {
    ResetProcessStateForTests();
    if (Content() == nullptr) {
      auto content = std::make_unique<engine::Content>();
      RegisterGameContent(*content);
      engine::ContentErrors faults;
      const bool loaded = content->Load(BATTALION_CONTENT_DIR, faults);
      EXPECT_TRUE(loaded) << faults.Format();
      Content() = std::move(content);
    }
    ui.scene.Context().content = Content().get();
    ui.scene.Context().random = &random;
  }
  ScreensWorld(const ScreensWorld&) = delete;
  ScreensWorld& operator=(const ScreensWorld&) = delete;
  ~ScreensWorld() { ResetProcessStateForTests(); }

  // Loaded once: every test reads the same authored files.
  static std::unique_ptr<engine::Content>& Content() {
    static std::unique_ptr<engine::Content> content;
    return content;
  }
  template <class R>
  std::shared_ptr<R> Record(const std::string& id) const {
    auto record = Content()->Find<R>(id);
    EXPECT_NE(record, nullptr) << id;
    return record;
  }
  engine::TemplateRef Template(const std::string& name) const {
    return {name, Content()->FindTemplate(name)};
  }

  // Advances the screens' timers by whole frames.
  void Seconds(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) {
      ui.scene.Update(kFrame);
      core::ZorCoroutineRunner::Tick(kFrame);
    }
  }

  // A descendant of the view's object by path ("Panel/Okay").
  template <class T>
  T& Part(const engine::Component& view, const std::string& path) const {
    engine::Transform* found = view.GetTransform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    T* part = found->GetGameObject().GetComponent<T>();
    EXPECT_NE(part, nullptr) << path;
    return *part;
  }
  static bool Active(const engine::Component& c) { return c.GetGameObject().ActiveInHierarchy(); }

  std::shared_ptr<user::User> MakeUser(std::string name, int trophies) const {
    return std::make_shared<user::User>(std::move(name), 0, trophies,
                                        std::vector<std::string>{"profile_icon_01"});
  }

  engine::Random random;
  engine::ui::UITestScene ui;
};

}  // namespace zor::ui::testing
