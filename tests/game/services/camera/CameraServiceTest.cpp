/*
 * Checks CameraService on a real camera in a scene, with a mock unit service whose events start
 * the camera's glides. Start injects the service, which sets the orthographic size for the screen,
 * so it has to run before any event is raised. A glide then moves the camera only when a test
 * ticks the coroutine runner. The tests choose the tick lengths and can compare exact points along
 * the way.
 */
#include <gtest/gtest.h>

#include <array>
#include <glm/glm.hpp>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "framework/core/ISettingsRecord.h"
#include "framework/core/SettingsFields.h"
#include "framework/core/ZorCoroutineRunner.h"
#include "framework/core/ZorInjectAttribute.h"
#include "game/features/units/MockUnitService.h"
#include "game/services/camera/CameraService.h"
#include "support/ProcessState.h"
#include "support/RecordBuilder.h"

namespace zor::camera {
namespace {

constexpr glm::vec3 kDefault{0.0f, 20.0f, -12.0f};
constexpr glm::vec3 kFight{0.0f, 20.0f, 1.0f};
// The size meant for a 1080 by 1920 screen; the other expected sizes are derived from it.
constexpr float kAuthoredSize = 9.6f;

// Only the glide's length differs between tests, so it is the one argument.
struct Settings : core::ISettingsRecord {
  explicit Settings(float duration)
      : camera(RecordBuilder().Build<CameraServiceSettings>(
            {{"_fightPosition", {kFight.x, kFight.y, kFight.z}},
             {"_repositionDuration", duration}})) {}
  void DeclareFields(core::SettingsFields& fields) const override {
    fields.Field("_cameraServiceSettings", camera);
  }
  std::shared_ptr<CameraServiceSettings> camera;
};

class CameraServiceTest : public ::testing::Test {
 protected:
  // The coroutine runner is used through static calls and outlives a fixture, so the process state
  // is reset before and after each test. The destructor's body runs while the camera and the
  // service still exist.
  CameraServiceTest() { ResetProcessStateForTests(); }
  ~CameraServiceTest() override { ResetProcessStateForTests(); }

  void Start(float duration, glm::vec2 screen = {1080.0f, 1920.0f}) {
    settings = std::make_unique<Settings>(duration);
    // The screen size has to be set before injection, because the service works out the camera's
    // size from it there.
    camera.SetScreenSize(screen);
    std::array<core::IZorService*, 2> services{&units, &service};
    core::ZorInjectAttribute::Inject(services, &camera, *settings);
  }
  [[nodiscard]] glm::vec3 Position() const { return camera.GetTransform().Position(); }

  engine::Scene scene;
  // Built in place from scene, so scene must be declared first. The position is set here so that
  // the service finds the camera at its default when it is injected.
  engine::GameObject& cameraObject = [this]() -> engine::GameObject& {
    engine::GameObject& object = scene.CreateObject("Main Camera");
    object.GetTransform().SetPosition(kDefault);
    return object;
  }();
  engine::Camera& camera = [this]() -> engine::Camera& {
    auto& c = cameraObject.AddComponent<engine::Camera>();
    c.SetOrthographicSize(kAuthoredSize);
    return c;
  }();
  std::unique_ptr<Settings> settings;
  units::MockUnitService units;
  CameraService service;
};

TEST_F(CameraServiceTest, SizeKeepsTheAuthoredWidthOnEveryPortraitScreen) {
  struct Case {
    glm::vec2 screen;
    float size;
  };
  // The visible width is 2 * size * width / height and stays at 10.8. For 1080 by 2340 the size
  // becomes 9.6 * 0.5625 / 0.4615 = 11.7, and for a square screen 9.6 * 0.5625 = 5.4.
  const Case cases[] = {
      {{1080.0f, 1920.0f}, kAuthoredSize},
      {{1080.0f, 2340.0f}, kAuthoredSize * 0.5625f / (1080.0f / 2340.0f)},  // about 1.219x
      {{1080.0f, 1080.0f}, kAuthoredSize * 0.5625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen.y);
    // Puts the authored size back, so that no case starts from the result of the one before, such
    // as 11.7.
    camera.SetOrthographicSize(kAuthoredSize);
    Start(1.0f, c.screen);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), c.size);
  }
  EXPECT_NEAR(kAuthoredSize * 0.5625f / (1080.0f / 2340.0f) / kAuthoredSize, 1.219f, 0.001f);
}

TEST_F(CameraServiceTest, GlidesToTheFightAndBackBetweenTheFixedEnds) {
  Start(1.0f);
  EXPECT_EQ(Position(), kDefault);

  units.OnWaveEnded().Invoke();
  EXPECT_EQ(Position(), kDefault) << "the glide moves first on the next tick";
  core::ZorCoroutineRunner::Tick(0.25f);
  // A quarter of the way, z is -12 + 13 * 0.25 = -8.75.
  EXPECT_NEAR(glm::distance(Position(), glm::mix(kDefault, kFight, 0.25f)), 0.0f, 1e-5f);
  // These ticks bring the total to 1.25 s for a glide of 1 s. The camera must stop exactly at the
  // end and not run past it, hence the exact comparison.
  for (int i = 0; i < 4; ++i) core::ZorCoroutineRunner::Tick(0.25f);
  EXPECT_EQ(Position(), kFight);

  // The way back starts from the fight position even if something moved the camera.
  camera.GetTransform().SetPosition({5.0f, 5.0f, 5.0f});
  units.OnRoundEnded().Invoke(true);
  core::ZorCoroutineRunner::Tick(0.5f);
  // Halfway back z is -5.5, with no trace of the 5, 5, 5 set above.
  EXPECT_NEAR(glm::distance(Position(), glm::mix(kFight, kDefault, 0.5f)), 0.0f, 1e-5f);
  for (int i = 0; i < 3; ++i) core::ZorCoroutineRunner::Tick(0.5f);
  EXPECT_EQ(Position(), kDefault);
}

TEST_F(CameraServiceTest, ZeroLengthGlideJumpsAtTheFirstTick) {
  Start(0.0f);
  units.OnWaveEnded().Invoke();
  EXPECT_EQ(Position(), kDefault);
  // With a length of zero, any tick is past the end, so the first one must land exactly on the
  // fight position.
  core::ZorCoroutineRunner::Tick(0.016f);
  EXPECT_EQ(Position(), kFight);
}

TEST_F(CameraServiceTest, RoundEndingDuringTheWaveEndGlideLeavesTheCameraAtItsDefault) {
  Start(1.0f);
  units.OnWaveEnded().Invoke();
  for (int i = 0; i < 4; ++i) core::ZorCoroutineRunner::Tick(0.1f);
  units.OnRoundEnded().Invoke(false);
  // The first glide has run 0.4 s of its 1 s when the second starts, so both move the camera for a
  // while. The second ends 0.4 s later than the first and so has the last word, which leaves the
  // camera at its default. The 3 s of ticks below outlast both.
  EXPECT_EQ(core::ZorCoroutineRunner::RunningCount(), 2u) << "neither glide is cancelled";
  for (int i = 0; i < 30; ++i) core::ZorCoroutineRunner::Tick(0.1f);
  EXPECT_EQ(core::ZorCoroutineRunner::RunningCount(), 0u);
  EXPECT_EQ(Position(), kDefault);
}

}  // namespace
}  // namespace zor::camera
