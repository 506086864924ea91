/*
 * Checks an orthographic camera's mapping between world and screen, and which camera a scene
 * treats as its main one. The fixture sets up one tilted, tagged camera over a portrait screen,
 * and each test works on that camera and its scene.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class CameraTest : public testing::Test {
 protected:
  CameraTest() {
    GameObject& object = scene.CreateObject("Main Camera");
    object.SetTag(std::string(Camera::kMainCameraTag));
    object.GetTransform().SetPosition({2.0f, 10.0f, -6.0f});
    object.GetTransform().SetRotation(EulerRotation({55.0f, 10.0f, 0.0f}));
    camera = &object.AddComponent<Camera>();
    // Half the view height, so 16 units span 2340 pixels: 146.25 pixels a unit.
    camera->SetOrthographicSize(8.0f);
    camera->SetScreenSize({1080.0f, 2340.0f});
  }

  Scene scene;
  Camera* camera = nullptr;
};

TEST_F(CameraTest, BoardPointRoundTripsThroughScreenAndRay) {
  const glm::vec3 points[] = {{0, 0, 0}, {2, 0, 3}, {-3.5f, 0, 7}, {4, 0, -1}};
  for (const glm::vec3& p : points) {
    const glm::vec3 screen = camera->WorldToScreenPoint(p);
    EXPECT_GT(screen.z, 0.0f);
    const Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
    // A ray parallel to the ground would never meet it, and the next line divides by this value.
    ASSERT_NE(ray.direction.y, 0.0f);
    // Solves origin.y + t * direction.y = 0 for t. The points above all have y = 0, so the ray
    // must come back to where it started.
    const glm::vec3 hit = ray.GetPoint(-ray.origin.y / ray.direction.y);
    EXPECT_NEAR(hit.x, p.x, 1e-3f);
    EXPECT_NEAR(hit.z, p.z, 1e-3f);
  }
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeightWithYUpFromBottomLeft) {
  const Transform& t = camera->GetTransform();
  // Any point straight ahead lands mid-screen, (540, 1170); its z is the distance along the view,
  // here 5.
  const glm::vec3 centre = t.Position() + t.Forward() * 5.0f;
  const glm::vec3 atCentre = camera->WorldToScreenPoint(centre);
  EXPECT_NEAR(atCentre.x, 540.0f, 1e-3f);
  EXPECT_NEAR(atCentre.y, 1170.0f, 1e-3f);
  EXPECT_NEAR(atCentre.z, 5.0f, 1e-4f);
  const glm::vec3 top = camera->WorldToScreenPoint(centre + t.Up() * 8.0f);
  EXPECT_NEAR(top.y, 2340.0f, 1e-2f);
  // Square pixels: a world unit to the right spans as many pixels as one upwards.
  const glm::vec3 right = camera->WorldToScreenPoint(centre + t.Right() * 8.0f);
  // 8 * 146.25 = 1170 pixels from the centre gives x = 1710. That is beyond the 1080-pixel edge,
  // so the result is not clamped to the screen.
  EXPECT_NEAR(right.x, 540.0f + 1170.0f, 1e-2f);
  // Every ray of an orthographic camera runs along its view direction.
  const Ray corner = camera->ScreenPointToRay({0.0f, 0.0f});
  EXPECT_NEAR(glm::dot(corner.direction, t.Forward()), 1.0f, 1e-6f);
}

TEST_F(CameraTest, TaggedCameraIsTheMainCameraUntilRemoved) {
  EXPECT_EQ(scene.Context().mainCamera, camera);
  GameObject& other = scene.CreateObject("Other");
  other.SetTag(std::string(Camera::kMainCameraTag));
  other.AddComponent<Camera>();
  EXPECT_EQ(scene.Context().mainCamera, camera);  // the first one keeps the place

  scene.Destroy(camera->GetGameObject());
  // Destroy takes effect with this flush, after which the fixture's `camera` pointer must not be
  // used.
  scene.FlushDestroyed();
  // "Other" is tagged and still alive, but it is not moved up into the empty place.
  EXPECT_EQ(scene.Context().mainCamera, nullptr);
  GameObject& untagged = scene.CreateObject("Untagged");
  untagged.AddComponent<Camera>();
  EXPECT_EQ(scene.Context().mainCamera, nullptr);
}

}  // namespace
}  // namespace engine
