/*
 * Runs the SDL platform against a real window and checks what comes out of it: pixels, pointer and
 * key input, sound clips and start-up errors. The fixture writes a small content directory for the
 * running test, Open builds a platform on it, and drawing tests go from a DrawList through Render
 * to a saved screenshot whose pixels are read back. Input tests push SDL events by hand and read
 * the result from an engine::Input after PollEvents. The tests convert between two coordinate
 * systems: window pixels with y down, and the game's logical screen, 1080 wide, whose pointer has
 * y up.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "backends/sdl/SdlPlatform.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Scene.h"

namespace backends {
namespace {

// Channels are widened to int so that a failed expectation prints numbers rather than characters.
struct Rgb {
  int r, g, b;
};

class SdlPlatformTest : public testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp returns at once and gtest leaves out the test body, but it still runs
    // TearDown.
    if (std::getenv("DISPLAY") == nullptr)
      GTEST_SKIP() << "no DISPLAY: the window tests need a display (xvfb-run)";
    // Process id and test name together keep the directories of parallel runs and of different
    // tests apart.
    _dir = std::filesystem::temp_directory_path() /
           ("sdl_platform_test_" + std::to_string(::getpid()) + "_" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(_dir / "content" / "sprites");
    std::filesystem::create_directories(_dir / "content" / "audio");
    std::ofstream(_dir / "content" / "sprites" / "square.json")
        << R"({"size": [32, 32], "shapes": [{"type": "rect", "rect": [0, 0, 32, 32], "fill": "#ffffff"}]})";
    // At 120 beats a minute a beat lasts 0.5 s, so 1 + 2 beats make a clip of 1.5 s; the trailing
    // rest counts. The sound test relies on this length.
    std::ofstream(_dir / "content" / "audio" / "beep.json")
        << R"({"tempo": 120, "tracks": [{"notes": [{"pitch": "A5", "length": 1}, {"pitch": "rest", "length": 2}]}]})";
  }
  void TearDown() override {
    // The platform goes before the directory it was opened on.
    platform.reset();
    // After a skipped SetUp the path is still empty, and there is nothing to remove.
    if (!_dir.empty()) std::filesystem::remove_all(_dir);
  }

  // Can be called again within a test, but Create runs before the assignment lets go of the old
  // platform. Reset `platform` first if two must not exist at once.
  void Open(int windowWidth = 540, int windowHeight = 960) {
    SdlPlatformOptions options;
    options.contentDir = _dir / "content";
    options.windowWidth = windowWidth;
    options.windowHeight = windowHeight;
    options.vsync = false;
    std::string error;
    platform = SdlPlatform::Create(options, error);
    // Thrown, not asserted: an assertion would end only this helper and the test would go on
    // with no platform.
    if (platform == nullptr) throw std::runtime_error("no platform: " + error);
  }

  // The frame on screen, saved as `name` and read back; thrown for the reason Open throws.
  SDL_Surface* Screenshot(const std::string& name) {
    const std::string file = (_dir / name).string();
    std::string error;
    if (!platform->SaveScreenshot(file, error)) throw std::runtime_error("no screenshot: " + error);
    SDL_Surface* image = IMG_Load(file.c_str());
    if (image == nullptr)
      throw std::runtime_error(std::string("screenshot not readable: ") + IMG_GetError());
    return image;
  }

  // The saved screenshot's pixel at window coordinates.
  Rgb PixelOf(SDL_Surface* image, int x, int y) {
    // Rows can be padded, so the row step is the pitch in bytes and not width times pixel size.
    const Uint8* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch +
                     x * image->format->BytesPerPixel;
    Uint32 value = 0;
    // Copies just the bytes of one pixel, 3 for an RGB image and 4 with alpha; reading a whole
    // Uint32 through the pointer could run past the last pixel and be misaligned.
    std::memcpy(&value, p, image->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(value, image->format, &r, &g, &b);
    return {r, g, b};
  }

  std::filesystem::path _dir;
  std::unique_ptr<SdlPlatform> platform;
};

TEST_F(SdlPlatformTest, DrawsMeshesSpritesAndTextWhereTheyBelong) {
  Open();
  // The 540x960 window has the logical screen's 9:16 shape, so there are no bars and one window
  // pixel is exactly 2 logical ones. The pixel positions below depend on that.
  ASSERT_EQ(platform->ScreenSize(), glm::vec2(1080, 1920));

  engine::Scene scene;
  engine::GameObject& cameraObject = scene.CreateObject("Camera");
  cameraObject.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
  // Pitched 90 degrees, the camera looks straight down from y = 10, so world x runs to the right
  // of the screen and world z up it.
  cameraObject.GetTransform().SetRotation(engine::EulerRotation({90.0f, 0.0f, 0.0f}));
  engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetScreenSize(platform->ScreenSize());
  const auto add = [&](engine::PrimitiveKind kind, glm::vec3 at, engine::Color color) {
    engine::GameObject& object = scene.CreateObject("Mesh");
    object.GetTransform().SetPosition(at);
    auto& mesh = object.AddComponent<engine::MeshRenderer>();
    mesh.SetPrimitive(kind);
    mesh.SetColor(color);
  };
  // 192 logical pixels (96 window pixels) a world unit; the screen centre is world (0, 0).
  add(engine::PrimitiveKind::Box, {-1.5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
  add(engine::PrimitiveKind::Sphere, {1.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
  add(engine::PrimitiveKind::Cylinder, {0.0f, 0.0f, 3.0f}, {0.0f, 1.0f, 0.0f, 1.0f});

  engine::SceneRenderer renderer;
  renderer.SetBackground({0.0f, 0.0f, 0.0f, 1.0f});
  renderer.AddOverlay([](engine::DrawList& list, glm::vec2) {
    engine::SpriteDraw sprite;
    sprite.sprite = "square";
    // Halved, this covers window x 20 to 120 and y 850 to 930; the yellow check reads its middle,
    // (70, 890).
    sprite.rect = {40, 1700, 200, 160};
    sprite.color = {1.0f, 1.0f, 0.0f, 1.0f};
    list.AddSprite(sprite);
    engine::TextDraw text;
    text.text = "HELLO";
    text.rect = {600, 1700, 440, 160};
    text.size = 96;
    list.AddText(text);
  });
  engine::DrawList list;
  renderer.Render(scene, &camera, platform->ScreenSize(), list);
  platform->Render(list);

  SDL_Surface* image = Screenshot("frame.png");
  EXPECT_EQ(image->w, 540);
  EXPECT_EQ(image->h, 960);

  // The box lies 1.5 units left of the centre: 1.5 * 96 = 144 window pixels. The sphere mirrors it
  // on the right. The limits ask for a clearly dominant channel, not for the exact mesh colour.
  const Rgb red = PixelOf(image, 270 - 144, 480);
  EXPECT_GT(red.r, 100);
  EXPECT_LT(red.g + red.b, 20);
  const Rgb blue = PixelOf(image, 270 + 144, 480);
  EXPECT_GT(blue.b, 100);
  EXPECT_LT(blue.r + blue.g, 20);
  // Three units along z are 3 * 96 = 288 pixels, subtracted because image rows count downwards.
  const Rgb green = PixelOf(image, 270, 480 - 288);
  EXPECT_GT(green.g, 100);
  EXPECT_LT(green.r + green.b, 20);
  // The screen centre lies between the three meshes, so the black background must show there.
  const Rgb background = PixelOf(image, 270, 480);
  EXPECT_EQ(background.r + background.g + background.b, 0);
  const Rgb yellow = PixelOf(image, 70, 890);
  EXPECT_EQ(yellow.r, 255);
  EXPECT_EQ(yellow.g, 255);
  EXPECT_EQ(yellow.b, 0);

  // Counts bright pixels over the text's rectangle: logical 600..1040 by 1700..1860 is window
  // 300..520 by 850..930. The yellow square ends at x = 120 and cannot add to the count. Only a
  // minimum is asked for, so the exact glyph shapes do not matter.
  int lit = 0;
  for (int y = 850; y < 930; ++y) {
    for (int x = 300; x < 520; ++x) lit += PixelOf(image, x, y).r > 200 ? 1 : 0;
  }
  EXPECT_GT(lit, 200) << "the text was not drawn";
  SDL_FreeSurface(image);
}

TEST_F(SdlPlatformTest, WideAndTallWindowsShowThePortraitScreenCentredBetweenBars) {
  struct Case {
    int width, height;
    SDL_Rect game;  // where the game's screen must be drawn
  };
  // In the wide window the height limits: 540 * 9 / 16 = 303.75, rounded to 304, with (960 - 304)
  // / 2 = 328 to the left. In the tall one the width limits, and the game's area is 650 high, more
  // than the 533 of a 9:16 screen, with (1000 - 650) / 2 = 175 above it.
  for (const Case& c : {Case{960, 540, {328, 0, 304, 540}}, Case{300, 1000, {0, 175, 300, 650}}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Open(c.width, c.height);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(platform->Window()), &width, &height);
    // The expected rectangles hold for the requested size only, and a window manager may impose
    // another. The skip ends the whole test, including cases still to come.
    if (width != c.width || height != c.height)
      GTEST_SKIP() << "the display would not give this window size";

    engine::DrawList list;
    list.SetBackground({0.0f, 0.0f, 1.0f, 1.0f});
    engine::SpriteDraw corner;  // the screen's top-left and bottom-right logical corners
    corner.sprite = "square";
    corner.color = {1.0f, 0.0f, 0.0f, 1.0f};
    corner.rect = {0, 0, 40, 40};
    list.AddSprite(corner);
    // The height is asked for rather than written as 1920, because the tall window's game area is
    // not 9:16.
    corner.rect = {1040, platform->ScreenSize().y - 40, 40, 40};
    list.AddSprite(corner);
    platform->Render(list);
    SDL_Surface* image = Screenshot("letterbox.png");
    const SDL_Rect g = c.game;
    // Bars are black on both sides; the game's background fills the middle, edge to edge.
    const Rgb before =
        g.x > 0 ? PixelOf(image, g.x - 2, g.h / 2) : PixelOf(image, c.width / 2, g.y - 2);
    const Rgb after = g.x > 0 ? PixelOf(image, g.x + g.w + 1, g.h / 2)
                              : PixelOf(image, c.width / 2, g.y + g.h + 1);
    EXPECT_EQ(before.r + before.g + before.b, 0);
    EXPECT_EQ(after.r + after.g + after.b, 0);
    EXPECT_GT(PixelOf(image, g.x + g.w / 2, g.y + g.h / 2).b, 200);
    // A 40-pixel logical square is only about 11 window pixels wide here (40 * 304 / 1080), so the
    // samples sit in the third pixel from each edge.
    EXPECT_GT(PixelOf(image, g.x + 2, g.y + 2).r, 200);
    EXPECT_GT(PixelOf(image, g.x + g.w - 3, g.y + g.h - 3).r, 200);
    SDL_FreeSurface(image);

    // A press on the game's top-left corner is the game's top-left; one on a bar misses it.
    engine::Input input;
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    // Takes away whatever opening the window queued, so the next poll sees the pushed press.
    platform->PollEvents(input);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = g.x;
    event.button.y = g.y;
    SDL_PushEvent(&event);
    ASSERT_TRUE(platform->PollEvents(input));
    // One window pixel is worth about 3.6 logical ones here (1080 / 300), hence the tolerance of
    // 4. The top edge is ScreenSize().y because the pointer's y grows upwards.
    EXPECT_NEAR(input.PointerPosition().x, 0.0f, 4.0f);
    EXPECT_NEAR(input.PointerPosition().y, platform->ScreenSize().y, 4.0f);
    // Closes this window before the next round's Open creates another.
    platform.reset();
  }
}

TEST_F(SdlPlatformTest, ScreenshotBeforeAnyFrameSaysSo) {
  Open();
  std::string error;
  EXPECT_FALSE(platform->SaveScreenshot((_dir / "none.png").string(), error));
  EXPECT_EQ(error, "no frame has been drawn yet");
}

TEST_F(SdlPlatformTest, MouseAndTouchReachThePointerOnceAndKeysAndTextArrive) {
  Open();
  engine::Input input;
  // The display's own pointer moves into windows as they open (other tests' too): only the
  // events made here count.
  SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
  platform->PollEvents(input);
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = SDL_BUTTON_LEFT;
  // Doubled to logical pixels the press is 270 from the left and 480 from the top; with y up that
  // is 1920 - 480 = 1440.
  event.button.x = 135;
  event.button.y = 240;
  SDL_PushEvent(&event);
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_BACKQUOTE;
  SDL_PushEvent(&event);
  event = {};
  event.type = SDL_TEXTINPUT;
  std::strcpy(event.text.text, "é");
  SDL_PushEvent(&event);
  ASSERT_TRUE(platform->PollEvents(input));
  EXPECT_TRUE(input.PointerDown());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(270, 1440));
  EXPECT_TRUE(input.KeyDown("BackQuote"));
  EXPECT_EQ(input.Text(), "é");

  event = {};
  event.type = SDL_MOUSEBUTTONUP;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.which = SDL_TOUCH_MOUSEID;  // made from a touch: the finger events count instead
  SDL_PushEvent(&event);
  ASSERT_TRUE(platform->PollEvents(input));
  // The ignored release leaves the earlier press in force, which by this second poll is held and
  // no longer newly down.
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_FALSE(input.PointerUp());

  // SDL_Event is a union that keeps its old bytes. Without this reset `which` would still mark the
  // release as made from a touch, and it would be ignored again.
  event = {};
  event.type = SDL_MOUSEBUTTONUP;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = 135;
  event.button.y = 240;
  SDL_PushEvent(&event);
  ASSERT_TRUE(platform->PollEvents(input));
  EXPECT_TRUE(input.PointerUp());

  event = {};
  event.type = SDL_FINGERDOWN;
  event.tfinger.fingerId = 7;
  // Finger positions are fractions of the window from its top-left: 0.5 * 1080 = 540, and (1 -
  // 0.25) * 1920 = 1440.
  event.tfinger.x = 0.5f;
  event.tfinger.y = 0.25f;
  SDL_PushEvent(&event);
  event.tfinger.fingerId = 8;  // a second finger is not the pointer
  event.tfinger.x = 0.9f;
  SDL_PushEvent(&event);
  ASSERT_TRUE(platform->PollEvents(input));
  EXPECT_TRUE(input.PointerDown());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(540, 1440));

  // The event still carries finger 8 from above; only the type changes.
  event.type = SDL_FINGERUP;
  SDL_PushEvent(&event);  // finger 8 lifts: nothing
  ASSERT_TRUE(platform->PollEvents(input));
  EXPECT_TRUE(input.PointerHeld());
  event.tfinger.fingerId = 7;
  SDL_PushEvent(&event);
  ASSERT_TRUE(platform->PollEvents(input));
  EXPECT_TRUE(input.PointerUp());

  event = {};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
  // A false result is the request to quit; the polls above return true.
  EXPECT_FALSE(platform->PollEvents(input));
}

TEST_F(SdlPlatformTest, SoundDeviceKnowsClipLengthsWithOrWithoutSound) {
  for (const char* driver : {"dummy", "no-such-driver"}) {
    SCOPED_TRACE(driver);
    // Must be set before Open, since SDL reads the driver name when audio starts. The dummy driver
    // needs no hardware, while the unknown name makes audio fail and the platform must still open,
    // silent and with the problem reported.
    setenv("SDL_AUDIODRIVER", driver, 1);
    Open();
    engine::IAudioDevice& audio = platform->Audio();
    EXPECT_EQ(audio.IsSilent(), std::string(driver) != "dummy") << platform->AudioProblem();
    EXPECT_EQ(platform->AudioProblem().empty(), !audio.IsSilent());
    EXPECT_TRUE(audio.HasClip("beep"));
    EXPECT_FLOAT_EQ(audio.ClipLength("beep"), 1.5f);
    EXPECT_FALSE(audio.HasClip("boom"));
    // Nothing is asserted about these calls: they must simply get through on a working and on a
    // silent device.
    audio.PlayMusic("beep");
    audio.PlaySound(0, "beep");
    audio.PlaySound(30, "beep");  // beyond the first channels: made on demand
    audio.StopSound(30);
    audio.StopMusic();
    platform.reset();
  }
  // The environment outlives the test, so the failing driver name must not be left for later ones.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST_F(SdlPlatformTest, BrokenSpriteFileStopsTheStartNamingIt) {
  // No test draws this sprite; its presence in the directory is enough, because sprite files are
  // checked during Create.
  std::ofstream(_dir / "content" / "sprites" / "bad.json")
      << R"({"size": [4, 4], "shapes": [{"type": "blob"}]})";
  SdlPlatformOptions options;
  options.contentDir = _dir / "content";
  std::string error;
  // Calls Create directly, as Open would turn the expected failure into an exception.
  EXPECT_EQ(SdlPlatform::Create(options, error), nullptr);
  EXPECT_NE(error.find("bad.json: shapes[0].type: unknown shape \"blob\""), std::string::npos)
      << error;
}

}  // namespace
}  // namespace backends
