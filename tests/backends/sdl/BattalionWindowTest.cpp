#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include <SDL_image.h>

#include "support/BattalionProcess.h"
#include "support/TempFolder.h"

namespace {

TEST(BattalionWindowTest, WithoutADisplayItSaysSoInOneLineAndSuggestsHeadless) {
  TempFolder data;
  const std::string arguments = "--frames 5 --data-dir '" + data.Path().string() + "'";
  const Outcome unset = Battalion(arguments, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(unset.status, 1);
  EXPECT_NE(unset.err.find("no display available"), std::string::npos) << unset.err;
  EXPECT_NE(unset.err.find("--headless"), std::string::npos) << unset.err;
  EXPECT_EQ(unset.err.find('\n'), unset.err.size() - 1) << "more than one line: " << unset.err;

  // A display that does not answer: SDL would fall back to drawing into memory.
  const Outcome silent = Battalion(arguments, "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:97531");
  EXPECT_EQ(silent.status, 1);
  EXPECT_NE(silent.err.find("no display available"), std::string::npos) << silent.err;
}

// An RGB picture read back from a PNG the game wrote.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
      ADD_FAILURE() << "cannot read " << file << ": " << IMG_GetError();
      return;
    }
    _surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
  }
  ~Picture() { SDL_FreeSurface(_surface); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool Loaded() const { return _surface != nullptr; }
  int Width() const { return _surface->w; }
  int Height() const { return _surface->h; }
  std::tuple<int, int, int> At(int x, int y) const {
    const Uint8* p = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch + x * 3;
    return {p[0], p[1], p[2]};
  }

 private:
  SDL_Surface* _surface = nullptr;
};

std::filesystem::path DemoFrame(const TempFolder& temp, int frames) {
  const auto picture = temp.Path() / ("frame" + std::to_string(frames) + ".png");
  const Outcome run = Battalion("--demo --frames " + std::to_string(frames) + " --screenshot '" + picture.string() +
                                "' --data-dir '" + (temp.Path() / "data").string() + "'");
  EXPECT_EQ(run.status, 0) << run.err;
  return picture;
}

TEST(BattalionWindowTest, DemoShowsTheBoardAndUnitsMovingOnIt) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY: the window needs a display (xvfb-run)";
  TempFolder temp;
  const Picture early(DemoFrame(temp, 300));
  const Picture late(DemoFrame(temp, 400));
  ASSERT_TRUE(early.Loaded() && late.Loaded());
  ASSERT_EQ(late.Width(), 540);
  ASSERT_EQ(late.Height(), 960);

  // The board's pale tiles, lit from above, fill a good part of the middle of the picture.
  std::set<std::tuple<int, int, int>> colours;
  int tiles = 0, changed = 0;
  long tileX = 0;
  for (int y = 0; y < late.Height(); y += 2) {
    for (int x = 0; x < late.Width(); x += 2) {
      const auto [r, g, b] = late.At(x, y);
      colours.emplace(r, g, b);
      if (r > 200 && g > 195 && b > 180 && r - b < 40) {
        ++tiles;
        tileX += x;
      }
      const auto [r0, g0, b0] = early.At(x, y);
      changed += std::abs(r - r0) + std::abs(g - g0) + std::abs(b - b0) > 60 ? 1 : 0;
    }
  }
  const int samples = (late.Width() / 2) * (late.Height() / 2);
  EXPECT_GE(colours.size(), 10u) << "the picture is nearly blank";
  EXPECT_GT(tiles, samples / 20) << "no board to be seen";
  if (tiles > 0) {
    const long centre = tileX / tiles;
    EXPECT_GT(centre, late.Width() / 3);
    EXPECT_LT(centre, late.Width() * 2 / 3) << "the board is not in the middle";
  }
  EXPECT_GT(changed, 50) << "nothing moved between frame 300 and frame 400";

  const Outcome headless = Battalion("--headless --demo --frames 120 --data-dir '" + temp.Path().string() + "'");
  EXPECT_EQ(headless.status, 0) << headless.err;
}

}  // namespace
