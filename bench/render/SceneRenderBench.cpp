// A frame of the board with 500 units: the 3D part built into a draw list, and that list
// painted by SDL's software renderer into an offscreen picture (no display needed).
#include <benchmark/benchmark.h>

#include "engine/camera/Camera.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Scene.h"

#ifdef BATTALION_HAS_SDL
#include <SDL.h>
#include <SDL_ttf.h>

#include "backends/sdl/SdlDrawListRenderer.h"
#include "backends/sdl/SdlFonts.h"
#include "backends/sdl/SdlSpriteTextures.h"
#include "backends/sdl/SdlTextCache.h"
#include "engine/sprites/SpriteLibrary.h"
#endif

namespace {

constexpr glm::vec2 kScreen{1080.0f, 1920.0f};
constexpr int kUnits = 500;

// The board of 5 x 8 tiles, a ground under it and 500 units (capsule body, sphere head) on it.
struct BoardScene {
  BoardScene() {
    engine::GameObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 12.0f, -8.0f});
    cameraObject.GetTransform().SetRotation(engine::EulerRotation({50.0f, 0.0f, 0.0f}));
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->SetOrthographicSize(7.0f);
    camera->SetScreenSize(kScreen);

    // The ground gets order -2, the tiles -1 and the units 0, so the three layers are kept apart
    // by sorting order and not by depth alone.
    Mesh(engine::PrimitiveKind::Plane, {0, 0, 0}, {8, 1, 11}, {0.2f, 0.3f, 0.25f, 1}, -2);
    for (int x = 0; x < 5; ++x) {
      for (int z = 0; z < 8; ++z) {
        // Centres run from -2 to 2 in x and -3.5 to 3.5 in z; a tile 0.94 wide on a pitch of 1
        // leaves a gap of 0.06.
        Mesh(engine::PrimitiveKind::Box, {x - 2.0f, -0.05f, z - 3.5f}, {0.94f, 0.1f, 0.94f},
             {0.9f, 0.88f, 0.8f, 1}, -1);
      }
    }
    for (int i = 0; i < kUnits; ++i) {
      // Lays the units out in 20 rows of 25. Dividing by 24 and 19, one less than the counts, puts
      // the first and last exactly on the edges. Unit 26 is column 1, row 1: x = -2.4 + 0.2 =
      // -2.2, z = -3.9 + 0.41 = -3.49. Changing kUnits alone would push rows past 3.9 or leave the
      // far end empty.
      const glm::vec3 at{-2.4f + 4.8f * static_cast<float>(i % 25) / 24.0f, 0.0f,
                         -3.9f + 7.8f * static_cast<float>(i / 25) / 19.0f};
      const engine::Color color{0.3f + 0.03f * static_cast<float>(i % 7), 0.4f, 0.8f, 1.0f};
      Mesh(engine::PrimitiveKind::Capsule, at + glm::vec3(0, 0.25f, 0), {0.3f, 0.5f, 0.3f}, color,
           0);
      Mesh(engine::PrimitiveKind::Sphere, at + glm::vec3(0, 0.55f, 0), {0.18f, 0.18f, 0.18f},
           {1, 0.85f, 0.7f, 1}, 0);
    }
  }

  void Mesh(engine::PrimitiveKind kind, glm::vec3 at, glm::vec3 scale, engine::Color color,
            int order) {
    engine::GameObject& object = scene.CreateObject("Mesh");
    object.GetTransform().SetPosition(at);
    auto& mesh = object.AddComponent<engine::MeshRenderer>();
    mesh.SetPrimitive(kind);
    mesh.SetScale(scale);
    mesh.SetColor(color);
    mesh.SetSortingOrder(order);
  }

  engine::Scene scene;
  // Points at a component of an object in `scene`, so it is valid only as long as this struct's
  // scene is.
  engine::Camera* camera = nullptr;
};

void BM_SceneRenderer500Units(benchmark::State& state) {
  BoardScene board;
  engine::SceneRenderer renderer;
  engine::DrawList list;
  for (auto _ : state) {
    renderer.Render(board.scene, board.camera, kScreen, list);
    benchmark::DoNotOptimize(list.Vertices().data());
  }
  // Read after the loop, so it describes the list as the last Render left it.
  state.counters["triangles"] = static_cast<double>(list.TriangleCount());
}
BENCHMARK(BM_SceneRenderer500Units)->Unit(benchmark::kMillisecond);

#ifdef BATTALION_HAS_SDL
// Build and paint at the default window size (540 x 960).
void BM_SdlSoftwareFrame500Units(benchmark::State& state) {
  BoardScene board;
  engine::SceneRenderer renderer;
  engine::DrawList list;
  // The surface is the software renderer's target, so it is created first and freed last.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  // Must come before the fonts are opened. The block below ends the lives of the fonts, textures
  // and text cache before TTF_Quit and SDL_DestroyRenderer take away what they depend on.
  TTF_Init();
  {
    backends::SdlFonts fonts("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    backends::SdlSpriteTextures textures(sdl, engine::SpriteLibrary(), fonts, 1.0f);
    backends::SdlTextCache texts(sdl, fonts);
    backends::SdlDrawListRenderer painter(sdl, textures, texts);
    for (auto _ : state) {
      renderer.Render(board.scene, board.camera, kScreen, list);
      // The list is built for 1080 x 1920, and a scale of 0.5 brings it to the surface's 540 x
      // 960.
      painter.Draw(list, 0.5f);
      // SDL may queue draw calls; flushing makes it carry them out inside this iteration, so their
      // cost is counted here.
      SDL_RenderFlush(sdl);
    }
  }
  TTF_Quit();
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_SdlSoftwareFrame500Units)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
