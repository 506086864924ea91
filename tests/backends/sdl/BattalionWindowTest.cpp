#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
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

TEST(BattalionWindowTest, DemoRunWritesTheLastFrameAsAPicture) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY: the window needs a display (xvfb-run)";
  TempFolder temp;
  const auto picture = temp.Path() / "frame.png";
  const Outcome run = Battalion("--demo --frames 120 --screenshot '" + picture.string() + "' --data-dir '" +
                                temp.Path().string() + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  SDL_Surface* loaded = IMG_Load(picture.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 540);
  EXPECT_EQ(image->h, 960);
  std::set<std::tuple<int, int, int>> colours;
  for (int y = 0; y < image->h; y += 4) {
    const Uint8* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
    for (int x = 0; x < image->w; x += 4) colours.emplace(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
  }
  EXPECT_GE(colours.size(), 3u) << "the picture is blank";
  SDL_FreeSurface(image);

  const Outcome headless = Battalion("--headless --demo --frames 120 --data-dir '" + temp.Path().string() + "'");
  EXPECT_EQ(headless.status, 0) << headless.err;
}

}  // namespace
