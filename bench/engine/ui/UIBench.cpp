/*
 * Times two per-frame UI jobs on the same made-up scene: finding what lies under a point, and
 * turning the canvases into draw commands. Each benchmark builds its own scene before the timed
 * loop, so construction stays out of the figures. The hit list and the draw list are also declared
 * outside the loops and handed to each call again.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/UIRenderer.h"

namespace engine::ui {
namespace {

// A fight-screen-sized UI: a few panels of rows, each row an image with an icon and two texts
// (about 400 elements), plus one hidden screen of the same size.
void BuildScreens(Scene& scene) {
  GameObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.SetTag(std::string(Camera::kMainCameraTag));
  cameraObject.AddComponent<Camera>();
  for (int screen = 0; screen < 2; ++screen) {
    GameObject& canvas = scene.CreateObject("Screen" + std::to_string(screen));
    canvas.AddComponent<Canvas>();
    // Screen 1 is switched off but still filled below, so both walks run over a scene that holds
    // an inactive canvas with a full tree under it.
    canvas.SetActive(screen == 0);
    for (int panel = 0; panel < 4; ++panel) {
      GameObject& p = scene.CreateObject("Panel", &canvas.GetTransform());
      auto& pr = p.AddComponent<RectTransform>();
      // Panel 1 gets anchors from y 0.25 to 0.5; the four bands meet edge to edge and cover 0 to
      // 1.
      pr.SetAnchorMin({0.0f, 0.25f * static_cast<float>(panel)});
      pr.SetAnchorMax({1.0f, 0.25f * static_cast<float>(panel + 1)});
      pr.SetSizeDelta({0.0f, 0.0f});
      p.AddComponent<Image>();
      for (int row = 0; row < 25; ++row) {
        GameObject& r = scene.CreateObject("Row", &p.GetTransform());
        auto& rr = r.AddComponent<RectTransform>();
        rr.SetSizeDelta({1000.0f, 18.0f});
        // Rows 18 high at a pitch of 19 leave a gap of 1; the offsets run from -200 for row 0 to
        // 256 for row 24.
        rr.SetAnchoredPosition({0.0f, -200.0f + 19.0f * static_cast<float>(row)});
        r.AddComponent<Image>().SetSprite("row");
        GameObject& icon = scene.CreateObject("Icon", &r.GetTransform());
        icon.AddComponent<RectTransform>().SetSizeDelta({16.0f, 16.0f});
        icon.AddComponent<Image>().SetSprite("icon");
        GameObject& name = scene.CreateObject("Name", &r.GetTransform());
        name.AddComponent<RectTransform>();
        name.AddComponent<Text>().SetText("Player " + std::to_string(row));
      }
    }
  }
}

// The pointer-over-UI question the input service asks on every press.
void BM_UIRaycastAll(benchmark::State& state) {
  Scene scene;
  BuildScreens(scene);
  UIRaycaster raycaster;
  std::vector<UIHit> hits;
  float x = 0.0f;
  for (auto _ : state) {
    raycaster.RaycastAll(scene, {x, 960.0f}, hits);
    benchmark::DoNotOptimize(hits.data());
    // Sweeps the point across in steps of 7: 0, 7, ... 994, 1001, then back to 0, which gives 144
    // different positions at one height.
    x = x > 1000.0f ? 0.0f : x + 7.0f;
  }
}
BENCHMARK(BM_UIRaycastAll);

// One frame of UI drawing.
void BM_UIRendererDraw(benchmark::State& state) {
  Scene scene;
  BuildScreens(scene);
  UIRenderer renderer;
  DrawList frame;
  for (auto _ : state) {
    frame.Clear();
    renderer.Draw(scene, frame);
    benchmark::DoNotOptimize(frame.Commands().data());
  }
}
BENCHMARK(BM_UIRendererDraw);

}  // namespace
}  // namespace engine::ui
