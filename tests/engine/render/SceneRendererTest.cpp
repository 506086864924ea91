/*
 * Renders small scenes into a DrawList and checks the triangles in it, without a window or a
 * graphics device. The fixture supplies the scene, a camera, the renderer and the list; a test
 * adds shapes, calls Render and then asks which triangles cover a chosen point. Triangles are
 * painted in list order, so the last one over a point is what a player would see there. Besides
 * order, colour and placement, the tests hold the renderer's shortcuts, which are leaving
 * triangles out and reusing those of the last frame, to the picture drawn without them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/math/Rotation.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr glm::vec2 kScreen{1080.0f, 1920.0f};

// GoogleTest builds a new fixture for each test, so no shape, overlay or light setting carries
// over from one test to the next.
class SceneRendererTest : public testing::Test {
 protected:
  // Looking straight down from above: world +x is screen right, world +z screen up, 192 logical
  // pixels a world unit (orthographic size 5 over 1920 pixels).
  SceneRendererTest() {
    GameObject& object = scene.CreateObject("Camera");
    object.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    object.GetTransform().SetRotation(EulerRotation({90.0f, 0.0f, 0.0f}));
    camera = &object.AddComponent<Camera>();
    // Must be the size that Render is given: tests turn WorldToScreenPoint results into drawing
    // points with kScreen.y.
    camera->SetScreenSize(kScreen);
  }

  // Returns the renderer by reference so that a test can chain a setter or keep it for later
  // changes. The scene holds the object, so the reference is good only until that object is
  // destroyed.
  MeshRenderer& Add(PrimitiveKind kind, glm::vec3 position, Color color,
                    Transform* parent = nullptr) {
    GameObject& object = scene.CreateObject("Mesh", parent);
    object.GetTransform().SetPosition(position);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetPrimitive(kind);
    renderer.SetColor(color);
    return renderer;
  }

  // The colour of the topmost triangle covering a drawing point, or nothing.
  std::optional<Rgba8> ColorAt(glm::vec2 point) const {
    // Later triangles paint over earlier ones, so the last match is the visible one. See-through
    // colours are not blended: the answer is the top triangle's own colour.
    const std::vector<Rgba8> painted = ColorsAt(point);
    return painted.empty() ? std::nullopt : std::optional<Rgba8>(painted.back());
  }
  // The colours of every triangle covering a drawing point, in the order they are painted.
  std::vector<Rgba8> ColorsAt(glm::vec2 point) const {
    std::vector<Rgba8> painted;
    const auto& v = list.Vertices();
    // Each three vertices make one triangle. Testing i + 2 against the size, rather than i against
    // the size less 2, keeps an empty list from wrapping the unsigned count.
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
      // Twice the signed area of a, b and the point: its sign tells on which side of the edge the
      // point lies, and it is 0 on the edge itself.
      const auto side = [&](glm::vec2 a, glm::vec2 b) {
        return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
      };
      const float s0 = side(v[i].position, v[i + 1].position),
                  s1 = side(v[i + 1].position, v[i + 2].position),
                  s2 = side(v[i + 2].position, v[i].position);
      // Both windings count, and so do points on an edge. For (0,0), (10,0), (0,10) and the point
      // (2,2) the sides are 20, 60 and 20, so it is inside. A point on the diagonal shared by two
      // triangles is reported for both, which matters to tests that compare the whole list. One
      // vertex's colour stands for the triangle.
      if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0))
        painted.push_back(v[i].color);
    }
    return painted;
  }

  Scene scene;
  // Points at a component that belongs to an object in the scene above; the fixture does not own
  // it.
  Camera* camera = nullptr;
  SceneRenderer renderer;
  DrawList list;
};

TEST_F(SceneRendererTest, BoxSeenFromAboveShowsOnlyItsTopWhereTheCameraSaysInItsShadedColour) {
  Add(PrimitiveKind::Box, {1.0f, 0.0f, 2.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
  renderer.Render(scene, camera, kScreen, list);

  ASSERT_EQ(list.TriangleCount(), 2u) << "only the top face faces the camera";
  // x: 540 + 192 * 1; y down: 960 - 192 * 2.
  const glm::vec2 centre{732.0f, 576.0f};
  // The expected colour comes from the renderer's own Shade, so this test does not depend on which
  // way the light points by default.
  const float shade = renderer.Shade({0, 1, 0});
  const std::optional<Rgba8> inside = ColorAt(centre);
  ASSERT_TRUE(inside.has_value());
  EXPECT_EQ(*inside, ToRgba8({shade, 0.0f, 0.0f, 1.0f}));
  // The unit box is 192 pixels wide and reaches 96 from its centre, so 95 is just inside its
  // corner and 100 just outside its edge.
  EXPECT_TRUE(ColorAt(centre + glm::vec2(95.0f, -95.0f)).has_value());
  EXPECT_FALSE(ColorAt(centre + glm::vec2(100.0f, 0.0f)).has_value());
  // The middle of the screen stays empty because the box stands off centre; a box drawn without
  // its position would show up here.
  EXPECT_FALSE(ColorAt({540.0f, 960.0f}).has_value());
}

TEST_F(SceneRendererTest, NearerShapesCoverFartherOnesWhateverTheSceneOrder) {
  Add(PrimitiveKind::Box, {0.0f, 2.0f, 0.0f},
      {0.0f, 1.0f, 0.0f, 1.0f});  // nearer the camera, made first
  Add(PrimitiveKind::Box, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
  renderer.Render(scene, camera, kScreen, list);
  const std::optional<Rgba8> seen = ColorAt({540.0f, 960.0f});
  ASSERT_TRUE(seen.has_value());
  EXPECT_GT(seen->g, 0) << "the far box was painted over the near one";
}

TEST_F(SceneRendererTest, SortingOrderPaintsLayersUnderOthersWhateverTheirDepth) {
  MeshRenderer& tile = Add(PrimitiveKind::Plane, {0.0f, 0.5f, 0.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
  tile.SetSortingOrder(-1);
  tile.SetScale({4.0f, 1.0f, 4.0f});
  Add(PrimitiveKind::Box, {0.0f, 0.0f, 0.0f},
      {1.0f, 0.0f, 0.0f, 1.0f});  // below the tile, but in a later layer
  renderer.Render(scene, camera, kScreen, list);
  // At the centre the box covers the tile. The tile, four units wide, reaches 384 pixels from the
  // centre and the box only 96, so 300 pixels to the right the tile must still show.
  EXPECT_GT(ColorAt({540.0f, 960.0f})->r, 0);
  EXPECT_GT(ColorAt({540.0f + 300.0f, 960.0f})->b, 0);
}

// Enough shapes on one spot that the order takes every pass of the sort, with a few layers and
// with more than eight (whose ranks take more bits of the key).
TEST_F(SceneRendererTest, ACrowdOnOneSpotIsPaintedLayerByLayerFloorFirstThenBackToFront) {
  // One shape of the crowd: the three values it is sorted by, and the shaded colour by which it is
  // known in the painted list.
  struct Shape {
    int layer;
    bool floor;
    float height;
    Rgba8 seen;
  };
  // Layer numbers are uneven and partly negative, so the order must follow their values and not
  // assume a dense range from zero.
  const std::vector<std::vector<int>> layerSets = {{-1, 2},
                                                   {-9, -5, -1, 0, 1, 2, 3, 4, 7, 11, 40, 300}};
  for (const std::vector<int>& layers : layerSets) {
    SCOPED_TRACE(testing::Message() << layers.size() << " layers");
    GameObject& crowd = scene.CreateObject("Crowd");
    std::vector<Shape> shapes;
    const float shade = renderer.Shade({0, 1, 0});
    constexpr int kCount = 160;
    for (int n = 0; n < kCount; ++n) {
      // 67 and 160 share no factor, so each i from 0 to 159 comes up exactly once, in the order 0,
      // 67, 134, 41 and so on.
      const int i = n * 67 % kCount;  // scene order is not height order
      const bool floor = i % 2 == 0;
      // Halving i gives a floor and a block the same layer: 0 and 1 take the first, 2 and 3 the
      // second. With two layers, i itself would put all floors in one and all blocks in the other.
      const int layer = layers[static_cast<std::size_t>(i / 2) % layers.size()];
      // Floors lie from -0.5 up to -0.026 and block centres from 0.51 up to 2.09, so the floors of
      // a layer are also below its blocks, and no two shapes of a kind share a height.
      const float height =
          floor ? -0.5f + 0.003f * static_cast<float>(i) : 0.5f + 0.01f * static_cast<float>(i);
      // Red rises by 1/170 from shape to shape, while green tells floors from blocks and blue
      // negative layers from the rest, so a wrong order shows as a wrong colour.
      const Color color{static_cast<float>(i + 1) / 170.0f, floor ? 0.2f : 0.8f,
                        layer < 0 ? 0.3f : 0.6f, 1.0f};
      Add(floor ? PrimitiveKind::Plane : PrimitiveKind::Box, {0.0f, height, 0.0f}, color,
          &crowd.GetTransform())
          .SetSortingOrder(layer);
      shapes.push_back(
          {layer, floor, height, ToRgba8({color.x * shade, color.y * shade, color.z * shade, 1})});
    }
    // Seen from straight above, lower is farther.
    std::sort(shapes.begin(), shapes.end(), [](const Shape& a, const Shape& b) {
      // false sorts before true, so !floor puts the floors of a layer first; after that the lower
      // shape, which is farther from this camera, comes first.
      return std::tuple(a.layer, !a.floor, a.height) < std::tuple(b.layer, !b.floor, b.height);
    });
    std::vector<Rgba8> expected;
    for (const Shape& shape : shapes) expected.push_back(shape.seen);
    renderer.Render(scene, camera, kScreen, list);
    // Off both diagonals, so each shape's square covers it with one triangle.
    EXPECT_EQ(ColorsAt({560.0f, 967.0f}), expected);
    // The shapes are children of the crowd and go with it. Without the flush they could still
    // stand on the spot when the next set of layers is drawn.
    scene.Destroy(crowd);
    scene.FlushDestroyed();
  }
}

TEST_F(SceneRendererTest, TheFloorLiesUnderWhatStandsOnItAndHigherFloorLayersCoverLowerOnes) {
  // Looking down at 50 degrees, as the game does: a big ground face's centre is nearer the
  // camera than the far tiles and the unit on them.
  camera->GetTransform().SetPosition({0.0f, 10.0f, -8.0f});
  camera->GetTransform().SetRotation(EulerRotation({50.0f, 0.0f, 0.0f}));
  MeshRenderer& ground = Add(PrimitiveKind::Box, {0.0f, -0.1f, 0.0f}, {0.2f, 0.2f, 0.2f, 1});
  // The heights nearly touch: the ground's top is at -0.05, the tile runs from -0.06 to 0, and the
  // highlight lies at 0.01. Depth of centres alone would order them wrongly, as the ground's
  // centre is much nearer the camera.
  ground.SetScale({12.0f, 0.1f, 12.0f});
  MeshRenderer& tile = Add(PrimitiveKind::Box, {0.0f, -0.03f, 3.0f}, {0.9f, 0.9f, 0.8f, 1});
  tile.SetScale({0.9f, 0.06f, 0.9f});
  MeshRenderer& highlight = Add(PrimitiveKind::Plane, {0.0f, 0.01f, 3.0f}, {0.0f, 1.0f, 0.0f, 1});
  highlight.SetScale({0.5f, 1.0f, 0.5f});
  Add(PrimitiveKind::Box, {0.0f, 0.5f, 4.0f}, {1.0f, 0.0f, 0.0f, 1});  // a block on the far ground
  renderer.Render(scene, camera, kScreen, list);

  const auto seen = [&](glm::vec3 world) {
    const glm::vec3 at = camera->WorldToScreenPoint(world);
    // WorldToScreenPoint counts y up from the bottom and the draw list counts it down from the
    // top.
    return ColorAt({at.x, kScreen.y - at.y});
  };
  // 0.4 from the tile's centre is within its half width of 0.45 but outside the highlight's 0.25,
  // so this point sees the tile alone.
  ASSERT_TRUE(seen({0.4f, 0.0f, 3.4f}).has_value());
  EXPECT_GT(seen({0.4f, 0.0f, 3.4f})->b, 128) << "the tile is under the ground";
  EXPECT_GT(seen({0.0f, 0.01f, 3.0f})->g, 128) << "the highlight is under the tile";
  EXPECT_GT(seen({0.0f, 1.0f, 4.0f})->r, 128) << "the block is under the ground";
  // The ground's red of 0.2 is 51 out of 255 before shading, under the limit of 77, while the
  // tile's and the block's reds start from 0.9 and 1.
  EXPECT_LT(seen({3.0f, 0.0f, 3.0f})->r, 77) << "the ground itself is missing";
}

// Four ways of not being drawn, each on its own shape: not visible, alpha 0, component disabled,
// and a parent switched off. All four stand within the screen, so being out of view cannot explain
// an empty list.
TEST_F(SceneRendererTest, HiddenInactiveAndTransparentRenderersAreLeftOut) {
  Add(PrimitiveKind::Box, {-2.0f, 0.0f, 0.0f}, {1, 1, 1, 1}).SetVisible(false);
  Add(PrimitiveKind::Box, {2.0f, 0.0f, 0.0f}, {1, 1, 1, 0});
  MeshRenderer& disabled = Add(PrimitiveKind::Box, {0.0f, 0.0f, 2.0f}, {1, 1, 1, 1});
  disabled.SetEnabled(false);
  GameObject& parent = scene.CreateObject("Parent");
  Add(PrimitiveKind::Sphere, {0.0f, 0.0f, -2.0f}, {1, 1, 1, 1}, &parent.GetTransform());
  parent.SetActive(false);
  renderer.Render(scene, camera, kScreen, list);
  EXPECT_EQ(list.TriangleCount(), 0u);

  // Only the sphere under the parent can come back, since nothing has changed for the other three.
  parent.SetActive(true);
  renderer.Render(scene, camera, kScreen, list);
  EXPECT_GT(list.TriangleCount(), 0u);
}

TEST_F(SceneRendererTest, ShadingFollowsTheLightAndScaleAndOffsetPlaceThePrimitive) {
  renderer.SetLightDirection({0.0f, -1.0f, 0.0f});
  EXPECT_FLOAT_EQ(renderer.Shade({0, 1, 0}), 1.0f);
  // A face edge-on to the light and one turned away from it get the same shade, so light from
  // behind takes nothing more off.
  EXPECT_FLOAT_EQ(renderer.Shade({1, 0, 0}), renderer.Shade({0, -1, 0}));
  EXPECT_LT(renderer.Shade({1, 0, 0}), 1.0f);

  MeshRenderer& box = Add(PrimitiveKind::Box, {0.0f, 0.0f, 0.0f}, {1, 1, 1, 1});
  box.SetScale({2.0f, 1.0f, 1.0f});
  // Scaled to 2 and moved by 1, the box covers x from 0 to 2. The point at 1.9 fails if either
  // setting is ignored, and the one at -0.1 fails if the offset is.
  box.SetOffset({1.0f, 0.0f, 0.0f});
  renderer.Render(scene, camera, kScreen, list);
  EXPECT_TRUE(ColorAt({540.0f + 192.0f * 1.9f, 960.0f}).has_value());
  EXPECT_FALSE(ColorAt({540.0f - 192.0f * 0.1f, 960.0f}).has_value());
}

TEST_F(SceneRendererTest, OverlaysDrawAfterTheMeshesInTheOrderAdded) {
  Add(PrimitiveKind::Box, {0.0f, 0.0f, 0.0f}, {1, 0, 0, 1});
  std::vector<int> calls;
  renderer.AddOverlay([&](DrawList& l, glm::vec2 size) {
    calls.push_back(1);
    EXPECT_EQ(size, kScreen);
    // Covers the whole screen, so the centre turns green only if the overlay is painted after the
    // box.
    l.AddRect({0, 0, 1080, 1920}, {0, 1, 0, 1});
  });
  renderer.AddOverlay([&](DrawList& l, glm::vec2) {
    calls.push_back(2);
    TextDraw text;
    text.text = "hi";
    l.AddText(text);
  });
  renderer.Render(scene, camera, kScreen, list);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_EQ(ColorAt({540.0f, 960.0f}), (Rgba8{0, 255, 0, 255}));
  ASSERT_EQ(list.Commands().size(), 2u)
      << "meshes and the rect share one triangle batch, then the text";
  EXPECT_EQ(list.Commands().back().kind, DrawList::Kind::Text);

  // The list still holds the last frame when it is passed in again. Two triangles, those of the
  // rect, mean that Render starts it afresh and that overlays stay registered between frames.
  renderer.Render(scene, nullptr, kScreen, list);
  EXPECT_EQ(list.TriangleCount(), 2u) << "without a camera only the overlays draw";
}

TEST_F(SceneRendererTest, ParticlesAreCameraFacingSquaresSortedAmongTheMeshes) {
  GameObject& effect = scene.CreateObject("Effect");
  effect.GetTransform().SetPosition({-2.0f, 3.0f, 0.0f});  // above the box's top, nearer the camera
  ParticleEmitter& emitter = effect.AddComponent<ParticleEmitter>();
  emitter.Play();
  // No game loop runs here, so the emitter has to be stepped by hand before it holds any particles
  // to draw.
  emitter.Simulate(0.25f);
  ASSERT_FALSE(emitter.Particles().empty()) << "the default emitter should have started emitting";
  Add(PrimitiveKind::Box, {-2.0f, 0.0f, 0.0f}, {0, 0, 1, 1}).SetScale({3, 1, 3});

  renderer.Render(scene, camera, kScreen, list);
  const Particle& particle = emitter.Particles().front();
  const glm::vec3 at = camera->WorldToScreenPoint(particle.position);
  const std::optional<Rgba8> seen = ColorAt({at.x, kScreen.y - at.y});
  ASSERT_TRUE(seen.has_value());
  // The colour is compared without Shade: unlike the meshes, particles are drawn in their own
  // colour whatever the light.
  EXPECT_EQ(*seen, ToRgba8(particle.color))
      << "the particle is hidden under the box or drawn in another colour";
  // Two triangles for the box's top, the only side this camera sees, and two for each particle's
  // square.
  EXPECT_EQ(list.TriangleCount(), 2u + 2u * emitter.Particles().size());

  effect.SetActive(false);
  renderer.Render(scene, camera, kScreen, list);
  EXPECT_EQ(list.TriangleCount(), 2u);
}

// The screen shows world x within 2.8125 of the centre and z within 5.
TEST_F(SceneRendererTest, OnlyShapesWhollyBesideTheScreenAreLeftOut) {
  struct Case {
    const char* name;
    glm::vec3 position;
    float turn;  // degrees about y
    glm::vec3 scale;
    bool drawn;
  };
  // The right edge is at 540 / 192 = 2.8125 and a plain box reaches 0.5 from its centre: 3.3 - 0.5
  // = 2.8 shows and 3.32 - 0.5 = 2.82 does not. Turned by 45 degrees it reaches 0.707, so 3.45
  // gives 2.743 and 3.53 gives 2.823. Stretched to 2.5 it reaches 1.25, giving 2.75 and 2.85.
  const Case cases[] = {
      {"a sliver past the right edge shows", {3.3f, 0.0f, 0.0f}, 0.0f, {1, 1, 1}, true},
      {"wholly past the right edge", {3.32f, 0.0f, 0.0f}, 0.0f, {1, 1, 1}, false},
      {"wholly past the left edge", {-3.32f, 0.0f, 0.0f}, 0.0f, {1, 1, 1}, false},
      {"a sliver past the top edge shows", {0.0f, 0.0f, 5.49f}, 0.0f, {1, 1, 1}, true},
      {"wholly past the top edge", {0.0f, 0.0f, 5.51f}, 0.0f, {1, 1, 1}, false},
      {"wholly past the bottom edge", {0.0f, 0.0f, -5.51f}, 0.0f, {1, 1, 1}, false},
      {"a turned box reaches in with a corner", {3.45f, 0.0f, 0.0f}, 45.0f, {1, 1, 1}, true},
      {"a turned box wholly past the edge", {3.53f, 0.0f, 0.0f}, 45.0f, {1, 1, 1}, false},
      {"a stretched box reaches in", {4.0f, 0.0f, 0.0f}, 0.0f, {2.5f, 1, 1}, true},
      {"a stretched box wholly past the edge", {4.1f, 0.0f, 0.0f}, 0.0f, {2.5f, 1, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshRenderer& box = Add(PrimitiveKind::Box, c.position, {1, 0, 0, 1});
    box.GetTransform().SetRotation(EulerRotation({0.0f, c.turn, 0.0f}));
    box.SetScale(c.scale);
    renderer.Render(scene, camera, kScreen, list);
    // A triangle of the top wholly beside the screen may be left out too.
    if (c.drawn) {
      EXPECT_GT(list.TriangleCount(), 0u);
    } else {
      EXPECT_EQ(list.TriangleCount(), 0u);
    }
    // Each case needs the scene to itself, or a box left from an earlier one would add its
    // triangles to the count.
    scene.Destroy(box.GetGameObject());
    scene.FlushDestroyed();
  }
}

// Triangles that nearer opaque ones paint over wholly are left out, and only those: the
// picture is the one drawn with every triangle, which see-through colours (never taken as
// covering anything) give.
TEST_F(SceneRendererTest, LeftOutTrianglesAreOnlyThoseNearerOnesPaintOverWholly) {
  struct Case {
    PrimitiveKind hidden;
    float pitch;  // degrees the camera looks down
  };
  std::vector<Case> cases;
  for (PrimitiveKind kind : kAllPrimitiveKinds) {
    for (float pitch : {90.0f, 50.0f, 25.0f}) cases.push_back({kind, pitch});
  }
  // Seen low from the front, the lid's face splits in two over the shape: not every case hides.
  std::size_t hiding = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(PrimitiveKindName(c.hidden)) + " at " + std::to_string(c.pitch));
    // A scene of its own for each case, with its own camera, so the fixture's scene and camera
    // take no part.
    Scene shapes;
    GameObject& eye = shapes.CreateObject("Camera");
    eye.GetTransform().SetRotation(EulerRotation({c.pitch, 0.0f, 0.0f}));
    // Comes after the rotation, since Forward follows from it. Stepping back 10 units along the
    // view keeps the origin in the middle of the screen at each pitch.
    eye.GetTransform().SetPosition(eye.GetTransform().Forward() * -10.0f);
    Camera& view = eye.AddComponent<Camera>();
    view.SetScreenSize(kScreen);
    std::vector<MeshRenderer*> renderers;
    const auto add = [&](PrimitiveKind kind, glm::vec3 position, glm::vec3 scale, Color color) {
      GameObject& object = shapes.CreateObject("Shape");
      object.GetTransform().SetPosition(position);
      MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
      renderer.SetPrimitive(kind);
      renderer.SetScale(scale);
      renderer.SetColor(color);
      // Kept so that the same shapes can be made see-through for the second picture.
      renderers.push_back(&renderer);
    };
    // A ground, a shape under a wide lid and some reaching out from under each of its edges.
    add(PrimitiveKind::Box, {0.0f, -0.1f, 0.0f}, {8.0f, 0.2f, 8.0f}, {0.3f, 0.5f, 0.3f, 1});
    // Away from the diagonal that splits the lid's top in two triangles.
    add(c.hidden, {0.6f, 0.5f, 0.6f}, {0.6f, 0.6f, 0.6f}, {0.9f, 0.2f, 0.2f, 1});
    for (const glm::vec3 edge : {glm::vec3(1.4f, 0.5f, 0.2f), glm::vec3(-1.4f, 0.5f, -0.3f),
                                 glm::vec3(0.3f, 0.5f, 1.4f), glm::vec3(-0.2f, 0.5f, -1.4f)}) {
      add(c.hidden, edge, {0.6f, 0.6f, 0.6f}, {0.2f, 0.2f, 0.9f, 1});
    }
    add(PrimitiveKind::Box, {0.0f, 1.2f, 0.0f}, {3.0f, 0.3f, 3.0f}, {0.8f, 0.8f, 0.7f, 1});

    // Draws with a new renderer, so nothing is reused between the two pictures. Gives back the
    // colour at each of 160 x 160 points over the middle of the screen, and the triangle count
    // through the parameter.
    const auto picture = [&](std::size_t& triangles) {
      SceneRenderer fresh;
      fresh.Render(shapes, &view, kScreen, list);
      triangles = list.TriangleCount();
      std::vector<std::optional<Rgba8>> seen;
      for (float y = 560.0f; y < 1360.0f; y += 5.0f) {
        for (float x = 140.0f; x < 940.0f; x += 5.0f) {
          std::optional<Rgba8> colour = ColorAt({x + 0.3f, y + 0.7f});
          // The two runs differ in alpha by design, 255 against 252, so it is set alike and only
          // the visible colours are compared. Points where nothing is drawn stay empty.
          if (colour) colour->a = 255;
          seen.push_back(colour);
        }
      }
      return seen;
    };
    std::size_t shown = 0;
    const auto opaque = picture(shown);
    for (MeshRenderer* renderer : renderers) {
      Color color = renderer->GetColor();
      // Just under 1, so the shapes no longer count as covering anything, while red, green and
      // blue stay the same for the comparison.
      color.w = 0.99f;
      renderer->SetColor(color);
    }
    std::size_t every = 0;
    const auto seeThrough = picture(every);
    EXPECT_LE(shown, every);
    // Fewer triangles in the opaque run means that this case really left some out; without such
    // cases, equal pictures would prove nothing.
    if (shown < every) ++hiding;
    ASSERT_EQ(opaque.size(), seeThrough.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < opaque.size(); ++i) differing += opaque[i] != seeThrough[i];
    EXPECT_EQ(differing, 0u);
  }
  EXPECT_GT(hiding, cases.size() / 2) << "the lid hides too little for the test to show much";
}

// The renderer reuses last frame's triangles for what has not changed; whatever changes, its
// frame must be the one a renderer seeing the scene for the first time draws.
TEST_F(SceneRendererTest, ReusedTrianglesMatchAFreshDrawAfterEveryKindOfChange) {
  camera->GetTransform().SetPosition({0.0f, 10.0f, -8.0f});
  camera->GetTransform().SetRotation(EulerRotation({50.0f, 0.0f, 0.0f}));
  GameObject& group = scene.CreateObject("Group");
  MeshRenderer& ground = Add(PrimitiveKind::Box, {0.0f, -0.1f, 0.0f}, {0.2f, 0.3f, 0.2f, 1});
  ground.SetScale({8.0f, 0.1f, 8.0f});
  MeshRenderer& unit =
      Add(PrimitiveKind::Capsule, {1.0f, 0.5f, 0.0f}, {0.9f, 0.2f, 0.2f, 1}, &group.GetTransform());
  MeshRenderer& head =
      Add(PrimitiveKind::Sphere, {-1.0f, 0.5f, 1.0f}, {0.2f, 0.2f, 0.9f, 1}, &group.GetTransform());
  Add(PrimitiveKind::Cone, {0.0f, 0.5f, 2.0f}, {0.9f, 0.9f, 0.2f, 1});

  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  // The changes build on each other: each is applied to the scene as the earlier ones left it, and
  // none is undone unless a later entry does so. An entry added or moved alters the scene for all
  // that follow.
  const Change changes[] = {
      {"nothing", [] {}},
      {"an object moves",
       [&] {
         unit.GetTransform().SetPosition({1.5f, 0.5f, 0.5f});
       }},
      {"its parent moves",
       [&] {
         group.GetTransform().SetPosition({0.0f, 0.0f, -1.0f});
       }},
      {"it sinks into the floor",
       [&] {
         // The capsule reaches 0.5 from its centre, so its top is now at 0.01, barely above the
         // ground's top at -0.05.
         unit.GetTransform().SetPosition({1.5f, -0.49f, 0.5f});
       }},
      {"it turns",
       [&] {
         unit.GetTransform().SetRotation(EulerRotation({0.0f, 30.0f, 10.0f}));
       }},
      {"the offset and scale inside the object",
       [&] {
         head.SetOffset({0.0f, 0.2f, 0.0f});
         head.SetScale({2, 2, 2});
       }},
      {"a colour",
       [&] {
         ground.SetColor({0.5f, 0.1f, 0.1f, 1});
       }},
      {"a shape", [&] { head.SetPrimitive(PrimitiveKind::Box); }},
      {"a layer", [&] { unit.SetSortingOrder(3); }},
      {"one is hidden", [&] { unit.SetVisible(false); }},
      {"one is shown again", [&] { unit.SetVisible(true); }},
      {"a new one comes before the others in the walk",
       [&] {
         // A new shape shifts those that follow it in the walk, so triangles kept by place alone
         // would be handed to the wrong shape.
         Add(PrimitiveKind::Cylinder, {0.5f, 0.2f, -1.0f}, {1, 1, 1, 1}, &group.GetTransform());
       }},
      {"a group is switched off", [&] { group.SetActive(false); }},
      {"and on again", [&] { group.SetActive(true); }},
      {"a renderer is disabled", [&] { head.SetEnabled(false); }},
      {"and enabled again", [&] { head.SetEnabled(true); }},
      {"one moves out of its group", [&] { head.GetTransform().SetParent(nullptr); }},
      {"one leaves the screen",
       [&] {
         unit.GetTransform().SetPosition({9.0f, 0.5f, 0.5f});
       }},
      {"and comes back",
       [&] {
         unit.GetTransform().SetPosition({1.5f, 0.5f, 0.5f});
       }},
      {"one is destroyed",
       [&] {
         // After the flush, unit refers to an object that is gone, so entries that use it have to
         // come before this one.
         scene.Destroy(unit.GetGameObject());
         scene.FlushDestroyed();
       }},
      {"the camera moves",
       [&] {
         camera->GetTransform().SetPosition({0.5f, 10.0f, -8.0f});
       }},
      {"the light turns",
       [&] {
         renderer.SetLightDirection({-0.3f, -1.0f, 0.2f});
       }},
      {"the shape shows much larger", [&] { camera->SetOrthographicSize(0.8f); }},
  };
  // Fills the renderer with a first frame; otherwise the "nothing" case would have no earlier
  // triangles to reuse.
  renderer.Render(scene, camera, kScreen, list);
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    change.apply();
    renderer.Render(scene, camera, kScreen, list);
    SceneRenderer fresh;
    // The light is a setting of the renderer and not of the scene, so a new renderer must be given
    // it or the shades would differ after the light turns.
    fresh.SetLightDirection(renderer.LightDirection());
    DrawList expected;
    fresh.Render(scene, camera, kScreen, expected);
    // Stops the case when the counts differ, which also keeps the indexing below within both
    // lists.
    ASSERT_EQ(list.Vertices().size(), expected.Vertices().size());
    for (size_t i = 0; i < expected.Vertices().size(); ++i) {
      // Exact equality, not nearness: reused triangles must be the very values a new calculation
      // gives.
      ASSERT_EQ(list.Vertices()[i].position, expected.Vertices()[i].position) << "vertex " << i;
      ASSERT_EQ(list.Vertices()[i].color, expected.Vertices()[i].color) << "vertex " << i;
    }
  }
}

TEST_F(SceneRendererTest, RoundShapesAreCutFinerTheLargerTheyShow) {
  Add(PrimitiveKind::Sphere, {0.0f, 0.0f, 0.0f}, {1, 1, 1, 1});
  std::vector<size_t> triangles;
  // 192 pixels a unit at size 5: the sphere shows 960, 192 and 19 pixels across.
  for (const float size : {1.0f, 5.0f, 50.0f}) {
    camera->SetOrthographicSize(size);
    renderer.Render(scene, camera, kScreen, list);
    triangles.push_back(list.TriangleCount());
    EXPECT_TRUE(ColorAt({540.0f, 960.0f}).has_value()) << "size " << size;
  }
  EXPECT_EQ(triangles[0], triangles[1]) << "both are large enough for the finest cut";
  // At 19 pixels across a much coarser sphere must be used, with less than half the visible
  // triangles, yet the check in the loop still wants it to cover the centre.
  EXPECT_LT(triangles[2], triangles[1] / 2);
}

}  // namespace
}  // namespace engine
