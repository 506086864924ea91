#include <SDL_image.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>

#include "support/BattalionProcess.h"
#include "support/TempFolder.h"

namespace {

TEST(BattalionWindowTest, WithoutADisplayItSaysSoInOneLineAndSuggestsHeadless) {
  TempFolder data;
  const std::string arguments = "--frames 5 --data-dir '" + data.Path().string() + "'";
  const Outcome unset =
      Battalion(arguments, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(unset.status, 1);
  EXPECT_NE(unset.err.find("no display available"), std::string::npos) << unset.err;
  EXPECT_NE(unset.err.find("--headless"), std::string::npos) << unset.err;
  EXPECT_EQ(unset.err.find('\n'), unset.err.size() - 1) << "more than one line: " << unset.err;

  // A display that does not answer: SDL would fall back to drawing into memory.
  const Outcome silent =
      Battalion(arguments, "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:97531");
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
  const Outcome run =
      Battalion("--demo --frames " + std::to_string(frames) + " --screenshot '" + picture.string() +
                "' --data-dir '" + (temp.Path() / "data").string() + "'");
  EXPECT_EQ(run.status, 0) << run.err;
  return picture;
}

TEST(BattalionWindowTest, DemoShowsTheBoardAndUnitsMovingOnIt) {
  if (std::getenv("DISPLAY") == nullptr)
    GTEST_SKIP() << "no DISPLAY: the window needs a display (xvfb-run)";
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

  const Outcome headless =
      Battalion("--headless --demo --frames 120 --data-dir '" + temp.Path().string() + "'");
  EXPECT_EQ(headless.status, 0) << headless.err;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::stringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

// The share of the picture's pixels inside [x0, x1) x [y0, y1) that `test` accepts.
double Share(const Picture& picture, int x0, int y0, int x1, int y1,
             const std::function<bool(int, int, int)>& test) {
  int hits = 0, all = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x, ++all) {
      const auto [r, g, b] = picture.At(x, y);
      hits += test(r, g, b) ? 1 : 0;
    }
  }
  return all == 0 ? 0.0 : static_cast<double>(hits) / all;
}

bool Saturated(int r, int g, int b) { return std::max({r, g, b}) - std::min({r, g, b}) > 80; }

// A short match played through the pointer in the window, the one the README's pictures show
// (points of the 1080 x 1920 screen; the pictures are 540 x 960): start, buy the Right Bumper by
// dragging its card onto an empty cell, watch the first fight, give up in the second wave. One
// window run serves both the pictures and the record, as it takes half a minute.
TEST(BattalionWindowTest, AMatchPlayedThroughThePointerLooksRightAndItsRecordReplaysHeadless) {
  if (std::getenv("DISPLAY") == nullptr)
    GTEST_SKIP() << "no DISPLAY: the window needs a display (xvfb-run)";
  TempFolder temp;
  const auto script =
      std::filesystem::path(BATTALION_CONTENT_DIR).parent_path() / "docs" / "readme-match.txt";
  const auto events = [](const std::string& text) {
    std::string lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && !line.starts_with("#")) lines += line + "\n";
    }
    return lines;
  };
  const std::string moves = events(ReadFile(script));
  ASSERT_NE(moves, "") << script;
  const auto record = temp.Path() / "record.txt";
  const auto shot = [&](int frame) {
    return temp.Path() / ("frame" + std::to_string(frame) + ".png");
  };
  const Outcome window =
      Battalion("--frames 2100 --script '" + script.string() + "' --record '" + record.string() +
                "' --ui-dump '" + (temp.Path() / "window.json").string() + "' --data-dir '" +
                (temp.Path() / "window").string() + "'" + " --screenshot-at 2100:'" +
                shot(2100).string() + "' --screenshot-at 300:'" + shot(300).string() +
                "' --screenshot-at 400:'" + shot(400).string() + "' --screenshot-at 800:'" +
                shot(800).string() + "' --screenshot-at 1750:'" + shot(1750).string() + "'");
  ASSERT_EQ(window.status, 0) << window.err;

  {
    SCOPED_TRACE("the pictures");
    const Picture before(shot(300)), bought(shot(400)), later(shot(800)), fight(shot(1750)),
        defeat(shot(2100));
    ASSERT_TRUE(before.Loaded() && bought.Loaded() && later.Loaded() && fight.Loaded() &&
                defeat.Loaded());
    // The empty cell the card went to (440, 760) now holds the coloured piece.
    EXPECT_LT(Share(before, 205, 365, 235, 395, Saturated), 0.2)
        << "the cell is not empty before the buy";
    EXPECT_GT(Share(bought, 205, 365, 235, 395, Saturated), 0.3)
        << "no piece on the cell after the drag";
    // Its card has left the offer; the card beside it stays.
    const auto light = [](int r, int g, int b) { return r > 200 && g > 200 && b > 190; };
    EXPECT_GT(Share(before, 125, 830, 205, 860, light), 0.3)
        << "the Right Bumper card is not in the offer";
    EXPECT_LT(Share(bought, 125, 830, 205, 860, light), 0.1)
        << "the bought card is still in the offer";
    EXPECT_GT(Share(bought, 230, 830, 310, 860, light), 0.3) << "the Left Bumper card went too";
    // A new profile's first match shows its hint until the first piece is placed.
    const auto yellow = [](int r, int g, int b) { return r > 200 && g > 170 && b < 120; };
    EXPECT_GT(Share(before, 40, 692, 500, 718, yellow), 0.05) << "no first-match hint";
    // The Gold Mine card could merge into a mine on the board: that hint shows for its five
    // seconds, then no hint is left.
    EXPECT_LT(Share(later, 40, 692, 500, 718, yellow), 0.01) << "a hint stays after the first buy";
    // The fight: the arena's green floor fills the upper middle.
    const auto green = [](int r, int g, int b) { return g > r + 15 && g > b + 30; };
    EXPECT_GT(Share(fight, 100, 320, 440, 620, green), 0.5) << "no arena floor in the fight";
    // Both armies in it, each in its team's colour: blue for the player, red for the enemy.
    const auto blue = [](int r, int g, int b) { return b > 150 && b > r + 80 && b > g + 30; };
    const auto teamRed = [](int r, int g, int b) { return r > 170 && r > g + 100 && r > b + 90; };
    EXPECT_GT(Share(fight, 100, 320, 440, 620, blue), 0.01)
        << "no player's team colour in the arena";
    EXPECT_GT(Share(fight, 100, 320, 440, 620, teamRed), 0.01)
        << "no enemy's team colour in the arena";
    // The defeat screen's red ribbon across the top.
    const auto red = [](int r, int g, int b) { return r > 110 && r > 2 * g && 2 * r > 3 * b; };
    EXPECT_GT(Share(defeat, 40, 200, 500, 290, red), 0.4) << "no defeat ribbon";
  }
  {
    SCOPED_TRACE("the record");
    EXPECT_EQ(events(ReadFile(record)), moves);
    EXPECT_NE(ReadFile(record).find("replay: battalion --headless --frames 2100 --seed 1 --script"),
              std::string::npos)
        << ReadFile(record);
    const Outcome headless =
        Battalion("--headless --frames 2100 --script '" + record.string() + "' --ui-dump '" +
                  (temp.Path() / "headless.json").string() + "' --data-dir '" +
                  (temp.Path() / "headless").string() + "'");
    ASSERT_EQ(headless.status, 0) << headless.err;
    const std::string ui = ReadFile(temp.Path() / "window.json");
    EXPECT_NE(ui.find("\"DEFEAT\""), std::string::npos) << "the match did not end";
    EXPECT_EQ(ReadFile(temp.Path() / "headless.json"), ui) << "the replay ended elsewhere";
    for (const char* save : {"userService.txt", "levelService.txt"}) {
      const std::string saved = ReadFile(temp.Path() / "window" / "saveData" / save);
      EXPECT_FALSE(saved.empty()) << save;
      EXPECT_EQ(ReadFile(temp.Path() / "headless" / "saveData" / save), saved) << save;
    }
  }
}

// A virtual display of its own, so no other test's window is in the way of the fake pointer.
class OwnDisplay {
 public:
  OwnDisplay() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The read end may be descriptor 3 itself, so it goes first.
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 3);
    const char* args[] = {"Xvfb",         "-displayfd", "3",   "-screen", "0",
                          "1280x1024x24", "-nolisten",  "tcp", nullptr};
    const bool started = posix_spawnp(&_server, "Xvfb", &actions, nullptr,
                                      const_cast<char* const*>(args), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    // The server writes its display number once it takes connections.
    std::string number;
    char c = 0;
    while (started && read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeEnds[0]);
    if (!started) _server = 0;
    if (!number.empty()) _name = ":" + number;
  }
  ~OwnDisplay() {
    if (_server > 0) {
      kill(_server, SIGTERM);
      waitpid(_server, nullptr, 0);
    }
  }
  OwnDisplay(const OwnDisplay&) = delete;
  OwnDisplay& operator=(const OwnDisplay&) = delete;

  // Empty when the server did not start.
  const std::string& Name() const { return _name; }

 private:
  pid_t _server = 0;
  std::string _name;
};

// The X server's own fake pointer (the XTest extension), loaded at run time: the window gets
// the same events a person's mouse gives it.
class FakeMouse {
 public:
  explicit FakeMouse(const std::string& display) {
    _x11 = dlopen("libX11.so.6", RTLD_NOW);
    _xtest = dlopen("libXtst.so.6", RTLD_NOW);
    if (_x11 == nullptr || _xtest == nullptr) return;
    const auto open = reinterpret_cast<void* (*)(const char*)>(dlsym(_x11, "XOpenDisplay"));
    _flush = reinterpret_cast<int (*)(void*)>(dlsym(_x11, "XFlush"));
    _width = reinterpret_cast<int (*)(void*, int)>(dlsym(_x11, "XDisplayWidth"));
    _height = reinterpret_cast<int (*)(void*, int)>(dlsym(_x11, "XDisplayHeight"));
    _motion = reinterpret_cast<int (*)(void*, int, int, int, unsigned long)>(
        dlsym(_xtest, "XTestFakeMotionEvent"));
    _button = reinterpret_cast<int (*)(void*, unsigned, int, unsigned long)>(
        dlsym(_xtest, "XTestFakeButtonEvent"));
    if (open && _flush && _width && _height && _motion && _button) _display = open(display.c_str());
  }
  ~FakeMouse() {
    const auto close =
        _x11 ? reinterpret_cast<int (*)(void*)>(dlsym(_x11, "XCloseDisplay")) : nullptr;
    if (_display != nullptr && close != nullptr) close(_display);
    if (_xtest != nullptr) dlclose(_xtest);
    if (_x11 != nullptr) dlclose(_x11);
  }
  FakeMouse(const FakeMouse&) = delete;
  FakeMouse& operator=(const FakeMouse&) = delete;

  bool Ready() const { return _display != nullptr; }
  // The game's 540 x 960 window, which SDL centres on the screen (there is no window manager).
  void MoveToGamePoint(int x, int y) {
    _motion(_display, -1, (_width(_display, 0) - 540) / 2 + x / 2,
            (_height(_display, 0) - 960) / 2 + y / 2, 0);
    _flush(_display);
  }
  void Button(bool down) {
    _button(_display, 1, down ? 1 : 0, 0);
    _flush(_display);
  }

 private:
  void* _x11 = nullptr;
  void* _xtest = nullptr;
  void* _display = nullptr;
  int (*_flush)(void*) = nullptr;
  int (*_width)(void*, int) = nullptr;
  int (*_height)(void*, int) = nullptr;
  int (*_motion)(void*, int, int, int, unsigned long) = nullptr;
  int (*_button)(void*, unsigned, int, unsigned long) = nullptr;
};

// Clicks and a drag made at the X server, as a person makes them, land in the record at the
// frames the game saw them, and the record replays headless to the same screen and saves.
// Whatever the machine's speed: the frames they fall in may differ, the replay may not.
TEST(BattalionWindowTest, APersonsPointerIsRecordedAndItsRecordReplaysHeadless) {
  OwnDisplay display;
  ASSERT_FALSE(display.Name().empty()) << "cannot start Xvfb (package xvfb)";
  FakeMouse mouse(display.Name());
  ASSERT_TRUE(mouse.Ready()) << "no XTest fake pointer (libxtst6) on " << display.Name();
  TempFolder temp;
  const auto record = temp.Path() / "record.txt";
  const auto firstFrame = temp.Path() / "first.png";
  Outcome window{};
  std::thread run([&] {
    window = Battalion("--frames 900 --record '" + record.string() + "' --ui-dump '" +
                           (temp.Path() / "window.json").string() + "' --data-dir '" +
                           (temp.Path() / "window").string() + "' --screenshot-at 1:'" +
                           firstFrame.string() + "'",
                       "env DISPLAY=" + display.Name());
  });
  // The first frame's picture says the window is there.
  for (int wait = 0; wait < 600 && !std::filesystem::exists(firstFrame); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  const auto pause = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  mouse.MoveToGamePoint(540, 1420);  // BATTLE!
  pause(200);
  mouse.Button(true);
  pause(60);
  mouse.Button(false);
  pause(5000);                       // matchmaking, then the wave and its cards
  mouse.MoveToGamePoint(332, 1746);  // the Right Bumper card, dragged onto an empty cell
  pause(100);
  mouse.Button(true);
  for (int i = 1; i <= 10; ++i) {
    mouse.MoveToGamePoint(332 + (440 - 332) * i / 10, 1746 + (760 - 1746) * i / 10);
    pause(30);
  }
  pause(100);
  mouse.Button(false);
  run.join();
  ASSERT_EQ(window.status, 0) << window.err;

  const std::string recorded = ReadFile(record);
  for (const char* line :
       {" down 540 1420\n", " up 540 1420\n", " down 332 1746\n", " up 440 760\n"}) {
    EXPECT_NE(recorded.find(line), std::string::npos) << line << " is not in\n" << recorded;
  }
  const Outcome headless = Battalion("--headless --frames 900 --script '" + record.string() +
                                     "' --ui-dump '" + (temp.Path() / "headless.json").string() +
                                     "' --data-dir '" + (temp.Path() / "headless").string() + "'");
  ASSERT_EQ(headless.status, 0) << headless.err;
  EXPECT_EQ(ReadFile(temp.Path() / "headless.json"), ReadFile(temp.Path() / "window.json"));
  ASSERT_TRUE(std::filesystem::exists(temp.Path() / "window" / "saveData" / "userService.txt"));
  for (const auto& save :
       std::filesystem::directory_iterator(temp.Path() / "window" / "saveData")) {
    EXPECT_EQ(ReadFile(temp.Path() / "headless" / "saveData" / save.path().filename()),
              ReadFile(save.path()))
        << save.path().filename();
  }
}

}  // namespace
