/*
 * Runs the battalion program as a separate process, one command line at a time, and judges it from
 * outside: by its exit status, its two output streams and the files it leaves. The tests expect
 * status 2 for arguments, scripts or record files that are refused up front, 1 for a run or
 * content check that fails, and 0 for success. Runs meant to play frames save into a TempFolder,
 * so they start without earlier progress and leave none behind. What was on the screen is read
 * back from the JSON written by --ui-dump.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DataFolderLock.h"
#include "game/installers/GameSession.h"
#include "support/BattalionProcess.h"
#include "support/TempFolder.h"

namespace {

TEST(BattalionTest, HelpAndVersion) {
  const Outcome help = Battalion("--help");
  EXPECT_EQ(help.status, 0);
  // Each option is looked for together with its value's name, so "--screenshot FILE" cannot be
  // satisfied by the line for "--screenshot-at FRAME:FILE". The text around the options may change
  // freely.
  for (const char* option :
       {"--headless", "--frames N", "--script FILE", "--seed N", "--data-dir DIR", "--demo",
        "--screenshot FILE", "--screenshot-at FRAME:FILE", "--record FILE", "--ui-dump FILE",
        "--version"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  const Outcome version = Battalion("--version");
  EXPECT_EQ(version.status, 0);
  // The whole output is compared, so one extra word or a missing line end fails.
  EXPECT_EQ(version.out, std::string("battalion ") + BATTALION_VERSION + "\n");
}

TEST(BattalionTest, WrongArgumentsNameTheFaultShowTheUsageAndExitWithTwo) {
  // Each pair is a command line and the text that must follow "battalion: " in the error. The text
  // may be just the beginning of the message. A missing value and an empty one ('') are different
  // faults: --screenshot alone "needs a value", with '' it "needs a file name". The seed of twenty
  // nines is there because it is above the largest 64-bit number, 18446744073709551615. In the
  // pair of --screenshot-at options, frame 5 fits a run of 10 frames and only frame 11 is refused.
  const std::pair<const char*, const char*> cases[] = {
      {"--fly", "unknown option \"--fly\""},
      {"--headless --frames", "--frames needs a value"},
      {"--headless --frames ten",
       "--frames needs a whole number of frames, 0 or more, not \"ten\""},
      {"--headless --frames -3", "--frames needs a whole number of frames, 0 or more, not \"-3\""},
      {"--headless --frames 5x", "--frames needs a whole number of frames, 0 or more, not \"5x\""},
      {"--headless --frames 5 --seed -1", "--seed needs a whole number"},
      {"--headless --frames 5 --seed 99999999999999999999", "--seed needs a whole number"},
      {"--headless --frames 5 --data-dir ''", "--data-dir needs a folder"},
      {"--headless", "--headless needs --frames N"},
      {"--headless --frames 5 --script", "--script needs a value"},
      {"play", "unexpected argument \"play\""},
      {"--screenshot", "--screenshot needs a value"},
      {"--screenshot ''", "--screenshot needs a file name"},
      {"--headless --frames 5 --screenshot out.png", "--screenshot needs the window"},
      {"--headless --frames 5 --ui-dump", "--ui-dump needs a value"},
      {"--headless --frames 5 --ui-dump ''", "--ui-dump needs a file name"},
      {"--screenshot-at", "--screenshot-at needs a value"},
      {"--screenshot-at shot.png",
       "--screenshot-at needs FRAME:FILE (a whole number of frames, 0 or more, a colon and "
       "a file name), not \"shot.png\""},
      {"--screenshot-at -1:shot.png", "--screenshot-at needs FRAME:FILE"},
      {"--screenshot-at ten:shot.png", "--screenshot-at needs FRAME:FILE"},
      {"--screenshot-at 10:", "--screenshot-at needs FRAME:FILE"},
      {"--headless --frames 5 --screenshot-at 1:a.png", "--screenshot-at needs the window"},
      {"--frames 10 --screenshot-at 5:a.png --screenshot-at 11:b.png",
       "--screenshot-at 11:b.png is past the run's 10 frames"},
      {"--record", "--record needs a value"},
      {"--record a.txt --record b.txt", "--record is given twice"},
      {"--record ''", "--record needs a file name"},
      {"--headless --frames 5 --record r.txt", "--record needs the window"},
      {"--headless --frames 5 --frames 6", "--frames is given twice"},
      {"--headless --headless --frames 5", "--headless is given twice"},
      {"--headless --frames 5 --seed 1 --seed 2", "--seed is given twice"},
      {"check-content --frames 5",
       "check-content takes a folder (DIR or --content DIR), not --frames"},
      {"check-content --headless",
       "check-content takes a folder (DIR or --content DIR), not --headless"},
      {"check-content somewhere --content elsewhere", "the content folder is given twice"},
      {"check-content --content", "--content needs a value"},
      {"--headless --frames 5 --content ''", "--content needs a folder"},
      {"--headless --frames 5 --content /nonexistent", "no content folder at \"/nonexistent\""},
      {"check-content /nonexistent", "no content folder at \"/nonexistent\""},
      {"--headless --frames 5 --data-dir /dev/null", "--data-dir \"/dev/null\" is not a folder"},
  };
  for (const auto& [arguments, fault] : cases) {
    const Outcome run = Battalion(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    // The search is for a part of the output because the usage text is printed along with the
    // fault.
    EXPECT_NE(run.err.find(std::string("battalion: ") + fault), std::string::npos)
        << arguments << "\n"
        << run.err;
    EXPECT_NE(run.err.find("Usage: battalion"), std::string::npos) << arguments;
  }
}

TEST(BattalionTest, AHugeWrongArgumentIsCutInTheMessage) {
  // The message must quote the start of the value and give its full length instead of the rest.
  // The limit of 4000 characters below covers the whole error output, usage included, so a message
  // that repeated all 60000 would break it. The failure notes are cut to 300 characters for the
  // same reason.
  const std::string junk(60000, 'x');
  const Outcome run = Battalion("--headless --frames " + junk);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("not \"xxxx"), std::string::npos) << run.err.substr(0, 300);
  EXPECT_NE(run.err.find("... (60000 characters)\""), std::string::npos) << run.err.substr(0, 300);
  EXPECT_LT(run.err.size(), 4000u);
}

TEST(BattalionTest, HeadlessRunsItsFramesAndSavesUnderTheDataFolder) {
  TempFolder data;
  // The folder stands in single quotes so that a path with spaces stays one argument.
  const Outcome run =
      Battalion("--headless --frames 30 --seed 5 --data-dir '" + data.Path().string() + "'");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "saveData" / "userService.txt"));
}

TEST(BattalionTest, ARunThatEndsWhileABuildingCoolsDownExitsCleanly) {
  // By frame 1400 of the demo a building is cooling down; its timer, kept past the scene,
  // used to reach the building's view after the scene was gone.
  TempFolder data;
  const Outcome run =
      Battalion("--headless --frames 1400 --demo --data-dir '" + data.Path().string() + "'");
  EXPECT_EQ(run.status, 0) << run.err;
  // The status alone would not show a late call that was only reported, so the error output is
  // searched for the report too.
  EXPECT_EQ(run.err.find("scene that has ended"), std::string::npos) << run.err;
}

TEST(BattalionTest, ARunWhoseSavesFailShowsTheNoticeAndExitsWithOne) {
  TempFolder data;
  // A plain file with the folder's name makes saving fail whatever rights the test runs with,
  // which taking away write permission would not do for root. The stream is a temporary, so the
  // file is closed and on disk before the program starts.
  std::ofstream(data.Path() / "saveData") << "a file where the save folder goes";
  const auto dump = data.Path() / "ui.json";
  const Outcome run = Battalion("--headless --frames 3 --ui-dump '" + dump.string() +
                                "' --data-dir '" + data.Path().string() + "'");
  const std::string folder = (data.Path() / "saveData").string();
  EXPECT_EQ(run.status, 1);
  // Two messages are expected: one for the failed save itself and one from the program about lost
  // progress, which goes with status 1.
  EXPECT_NE(run.err.find("Failed to save data to: " + folder), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("battalion: progress could not be saved to " + folder), std::string::npos)
      << run.err;
  const nlohmann::json ui = nlohmann::json::parse(std::ifstream(dump));
  std::vector<std::string> notice;
  for (const auto& element : ui["elements"]) {
    // Elements without a path count as an empty one and are passed over, and those without text
    // are skipped, so only the notice's visible lines are collected, in the order of the dump.
    if (element.value("path", "").starts_with("SaveNotice/") && element.contains("text")) {
      notice.push_back(element["text"]);
    }
  }
  // The folder is compared in the form the game shows it, worked out by the game's own ShownFolder
  // from the same HOME, so the test holds wherever the temporary folder lies.
  EXPECT_EQ(notice, (std::vector<std::string>{
                        "Progress could not be saved",
                        zor::installers::GameSession::ShownFolder(folder, std::getenv("HOME"))}));
}

TEST(BattalionTest, ASecondCopyOnTheSameDataFolderIsToldItIsInUse) {
  TempFolder data;
  const std::string run = "--headless --frames 3 --data-dir '" + data.Path().string() + "'";
  {
    // The test itself plays the first copy by holding the lock. It is released at the end of this
    // block, and the later run needs it free, so the block must close before that run.
    const engine::DataFolderLock first(data.Path());
    // Without the lock in hand the next run would start normally and the checks below would tell
    // nothing, so the test stops here.
    ASSERT_EQ(first.GetState(), engine::DataFolderLock::State::HELD) << first.Error();
    const Outcome second = Battalion(run);
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.err.find("the data folder " + data.Path().string() + " is in use"),
              std::string::npos)
        << second.err;
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "saveData"))
        << "the second copy wrote nothing";
  }
  // Once the folder is free, a run takes it and clears what a copy stopped mid-save left.
  std::filesystem::create_directories(data.Path() / "saveData");
  // A half-written save as an interrupted run would leave it: the save's name, then ".tmp-" and a
  // suffix. The neighbour notes.tmp also has "tmp" in its name but must survive, so the clearing
  // has to go by the fuller pattern.
  std::ofstream(data.Path() / "saveData" / "userService.txt.tmp-a1B2c3") << "{\"Usern";
  std::ofstream(data.Path() / "saveData" / "notes.tmp") << "not ours";
  const Outcome free = Battalion(run);
  EXPECT_EQ(free.status, 0) << free.err;
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "saveData" / "userService.txt.tmp-a1B2c3"));
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "saveData" / "notes.tmp"));
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "saveData" / "userService.txt"));
}

TEST(BattalionTest, WindowRunsItsFramesAndSaves) {
  if (std::getenv("DISPLAY") == nullptr)
    GTEST_SKIP() << "no DISPLAY: the window needs a display (xvfb-run)";
  // At 60 frames a second the 240 frames asked for leave 90 after the splash, which is the time
  // the game scene has to start and write its save.
  TempFolder data;
  // The window opens on the 2.5 s splash (150 frames); the game scene and its saves follow.
  const Outcome run = Battalion("--frames 240 --data-dir '" + data.Path().string() + "'");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "saveData" / "userService.txt"));
}

TEST(BattalionTest, AScriptFeedsTheRunAndABadLineStopsItBeforeTheFirstFrame) {
  TempFolder folder;
  const auto script = folder.Path() / "moves.txt";
  // A script line is a frame number, an action and a position. The press and its release fall on
  // frames 2 and 3, inside the 5 frames of the run, and the line starting with # must be accepted
  // as a comment.
  std::ofstream(script) << "# a tap in the middle\n2 down 540 960\n3 up 540 960\n";
  const std::string data = " --data-dir '" + folder.Path().string() + "'";
  const Outcome good = Battalion("--headless --frames 5 --script '" + script.string() + "'" + data);
  EXPECT_EQ(good.status, 0) << good.err;

  std::ofstream(script) << "2 down 540 960\n\n4 tap 540 960\n";
  const Outcome bad = Battalion("--headless --frames 5 --script '" + script.string() + "'" + data);
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("battalion: " + script.string() + ":3: unknown action \"tap\""),
            std::string::npos)
      << bad.err;

  const Outcome missing = Battalion("--headless --frames 5 --script '" +
                                    (folder.Path() / "none.txt").string() + "'" + data);
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("none.txt: cannot read the script: no such file"), std::string::npos)
      << missing.err;

  // A folder exists and can be named like a file, so it gets its own message instead of the one
  // for a missing file.
  const Outcome aFolder =
      Battalion("--headless --frames 5 --script '" + folder.Path().string() + "'" + data);
  EXPECT_EQ(aFolder.status, 2);
  EXPECT_NE(aFolder.err.find(": cannot read the script: a folder, not a file"), std::string::npos)
      << aFolder.err;
}

// A window run checks its script and its record's file before it needs a display.
TEST(BattalionTest, AWindowRunRefusesABadScriptOrAnUnwritableRecordInOneLine) {
  TempFolder folder;
  const auto script = folder.Path() / "moves.txt";
  std::ofstream(script) << "2 down 540 960\n3 down 540 960\n";
  const std::string data = " --data-dir '" + folder.Path().string() + "'";
  // Put in front of the command, this removes the variables that lead to a display. A run that
  // tried to open its window first would then fail over the display, and the comparison below
  // would not match.
  const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
  const std::pair<std::string, std::string> cases[] = {
      {"--script '" + script.string() + "'",
       script.string() + ":2: down while the pointer is already down"},
      {"--record '" + (folder.Path() / "none" / "r.txt").string() + "'",
       "--record " + (folder.Path() / "none" / "r.txt").string() +
           ": cannot write (No such file or directory)"},
  };
  for (const auto& [arguments, fault] : cases) {
    const Outcome run = Battalion("--frames 5 " + arguments + data, noDisplay);
    EXPECT_EQ(run.status, 2) << arguments;
    // The output is compared whole: a bad script or record file gives just this line, without the
    // usage text that follows a wrong argument.
    EXPECT_EQ(run.err, "battalion: " + fault + "\n") << arguments;
  }
}

// The main menu after start: its start button can be found and pressed from the dump alone.
TEST(BattalionTest, UIDumpListsTheVisibleScreenWhenTheRunEnds) {
  TempFolder folder;
  const auto dump = folder.Path() / "ui.json";
  const std::string data = " --data-dir '" + folder.Path().string() + "'";
  const Outcome run = Battalion("--headless --frames 3 --ui-dump '" + dump.string() + "'" + data);
  // The dump is read only if the run succeeded; otherwise the JSON parser would fail on a missing
  // file and hide the real cause.
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json ui = nlohmann::json::parse(std::ifstream(dump));
  EXPECT_EQ(ui["screen"]["width"], 1080);
  EXPECT_EQ(ui["screen"]["height"], 1920);
  // Stays empty if no element has the button's path, so the check after the loop can stop with the
  // whole dump printed before the button is read.
  std::optional<nlohmann::json> start;
  bool fightShown = false;
  for (const auto& element : ui["elements"]) {
    const std::string path = element["path"];
    if (path == "MainMenuUI/Arena/Start") start = element;
    // rfind with position 0 can match only at the start, so this asks whether the path begins with
    // "FightUI/". One such element anywhere in the dump sets the flag for good.
    fightShown = fightShown || path.rfind("FightUI/", 0) == 0;
  }
  ASSERT_TRUE(start.has_value()) << ui.dump(2);
  EXPECT_TRUE((*start)["pressable"]);
  const auto rect = (*start)["rect"];
  // The second number of rect is the distance from the top, and 960 is half of the screen height
  // of 1920 checked above.
  EXPECT_GT(rect[1].get<double>(), 960.0) << "in the lower half, measured from the top";
  EXPECT_FALSE(fightShown) << "the fight screen starts hidden";

  // The folder "none" does not exist, so the dump cannot be written. This gives status 1, unlike
  // an unwritable record file, which is refused with 2.
  const Outcome unwritable = Battalion("--headless --frames 1 --ui-dump '" +
                                       (folder.Path() / "none" / "ui.json").string() + "'" + data);
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_NE(unwritable.err.find("battalion: cannot write the UI dump to"), std::string::npos)
      << unwritable.err;
}

TEST(BattalionTest, TheConsoleTakesTypedCommandsAndShowsItsHistoryInTheUIDump) {
  TempFolder folder;
  const auto script = folder.Path() / "console.txt";
  // Typing a command and pressing Return come on separate frames, and the last key falls on frame
  // 11 of 14, so the answer to "jump" is in the history when the dump is taken.
  std::ofstream(script) << "5 key BackQuote  # opens the console\n"
                           "6 text \"help\"\n"
                           "7 key Return\n"
                           "8 text \"add_gold 25\"\n"
                           "9 key Return\n"
                           "10 text \"jump\"\n"
                           "11 key Return\n";
  const auto dump = folder.Path() / "ui.json";
  const Outcome run =
      Battalion("--headless --console --frames 14 --script '" + script.string() + "' --ui-dump '" +
                dump.string() + "' --data-dir '" + folder.Path().string() + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json ui = nlohmann::json::parse(std::ifstream(dump));
  std::vector<std::string> history;
  std::string field;
  for (const auto& entry : ui["elements"]) {
    const std::string path = entry.value("path", "");
    if (path.starts_with("ConsoleView/Panel/History/")) history.push_back(entry.value("text", ""));
    if (path == "ConsoleView/Panel/Input/Text") field = entry.value("text", "");
  }
  // Eight is the least the checks below need: the heading, clear, help and add_gold, then the four
  // lines of the tail. It also keeps the fixed indices and end() - 4 within the list.
  ASSERT_GE(history.size(), 8u);
  EXPECT_EQ(history[0], "Available commands:");
  EXPECT_EQ(history[1], "clear");
  EXPECT_EQ(history[2], "help");
  // Every listed command is its bare name, so it can be typed back as it reads.
  const auto echo = std::find(history.begin() + 3, history.end(), "help");
  // The search starts at index 3 to pass the "help" in the command list at index 2. The next one
  // is the typed command itself, which lands in the history after its answer, so the list lies
  // between the heading and this line.
  ASSERT_NE(echo, history.end());
  // Only small letters and underscores are allowed, so a line such as "add_gold - N" would fail on
  // its first space.
  for (auto line = history.begin() + 1; line != echo; ++line) {
    EXPECT_EQ(line->find_first_not_of("abcdefghijklmnopqrstuvwxyz_"), std::string::npos) << *line;
  }
  // The search ends at echo, so the "add_gold 25" typed later cannot stand in for the list entry;
  // not found means the result equals echo.
  EXPECT_NE(std::find(history.begin(), echo, "add_gold"), echo);
  // Answers come before the command that caused them: "gold: 25" stands above "add_gold 25". The
  // 25 is also the full amount, since the data folder was new and the gold started at 0.
  const std::vector<std::string> tail(history.end() - 4, history.end());
  EXPECT_EQ(tail,
            (std::vector<std::string>{"help", "gold: 25", "add_gold 25", "Invalid command: jump"}));
  // An unknown name keeps its text in the field (shown with the caret).
  EXPECT_EQ(field.substr(0, 4), "jump");

  // What each command does is shown beside its name in the suggestions.
  std::ofstream(script) << "5 key BackQuote\n6 text \"add_\"\n";
  ASSERT_EQ(
      Battalion("--headless --console --frames 10 --script '" + script.string() + "' --ui-dump '" +
                dump.string() + "' --data-dir '" + folder.Path().string() + "'")
          .status,
      0);
  // This run never pressed Return, so "add_" is still in the field and its suggestions are on the
  // screen at the end.
  const nlohmann::json typed = nlohmann::json::parse(std::ifstream(dump));
  std::vector<std::string> suggestions;
  for (const auto& entry : typed["elements"]) {
    if (entry.value("path", "").starts_with("ConsoleView/Panel/AutoComplete/") &&
        entry.contains("text")) {
      suggestions.push_back(entry["text"]);
    }
  }
  EXPECT_EQ(suggestions,
            (std::vector<std::string>{"add_tokens - N: adds N tokens to this match",
                                      "add_gold - N: adds N gold (changes saved progress)"}));
  // This looks at the first run's error output, not at that of the run with the suggestions.
  EXPECT_NE(run.err.find("Console: 2 static commands loaded"), std::string::npos) << run.err;
}

TEST(BattalionTest, CheckContentValidatesTheGameContent) {
  // With no folder named, the command checks the game's own content.
  const Outcome run = Battalion("check-content");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("content is clean"), std::string::npos);
  TempFolder broken;
  std::ofstream(broken.Path() / "AppConfig.json")
      << R"({"record": "AppConfig", "_targetFrameRate": 0})";
  // The folder may be given bare or after --content, and both forms must find the same fault. The
  // findings of check-content go to standard output, while the game reports its own on standard
  // error.
  for (const std::string& folder :
       {"'" + broken.Path().string() + "'", "--content '" + broken.Path().string() + "'"}) {
    const Outcome faulty = Battalion("check-content " + folder);
    EXPECT_EQ(faulty.status, 1) << folder;
    EXPECT_NE(faulty.out.find("_targetFrameRate: must be at least 1"), std::string::npos)
        << folder << "\n"
        << faulty.out;
  }
}

// What check-content refuses the game refuses too, headless or not, before anything runs.
TEST(BattalionTest, TheGameReadsTheContentFolderCheckContentReads) {
  TempFolder folder;
  const auto content = folder.Path() / "content";
  // The faults are written into a copy, so the real content stays as it is for the other tests.
  std::filesystem::copy(BATTALION_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
  const std::string data = " --data-dir '" + folder.Path().string() + "'";
  const std::string from = " --content '" + content.string() + "'";
  // The untouched copy must run first; that ties the failures below to the two files changed next
  // and not to the copying.
  EXPECT_EQ(Battalion("--headless --frames 2" + from + data).status, 0);

  // One fault in each of two kinds of file: a width of 100000 where 4096 is the limit, and a note
  // of length -1. Both replace files of the copy.
  std::ofstream(content / "sprites" / "white.json") << R"({"size": [100000, 4], "shapes": []})";
  std::ofstream(content / "audio" / "click.json")
      << R"({"tempo": 120, "tracks": [{"notes": [{"pitch": "C4", "length": -1}]}]})";
  const std::string faults[] = {
      "content/sprites/white.json: size: width and height must be 1 to 4096 pixels",
      "content/audio/click.json: tracks[0].notes[0].length: must be more than 0"};
  const Outcome check = Battalion("check-content" + from);
  EXPECT_EQ(check.status, 1);
  const Outcome headless = Battalion("--headless --frames 2" + from + data);
  EXPECT_EQ(headless.status, 1);
  // Both faults must appear in both outputs, so a check that stopped at the first bad file would
  // fail here.
  for (const std::string& fault : faults) {
    EXPECT_NE(check.out.find(fault), std::string::npos) << check.out;
    EXPECT_NE(headless.err.find(fault), std::string::npos) << headless.err;
  }
  // The window run is tried only where there is a display; without one the rest of the test still
  // counts, so it is not skipped as a whole.
  if (std::getenv("DISPLAY") != nullptr) {
    const Outcome window = Battalion("--frames 2" + from + data);
    EXPECT_EQ(window.status, 1);
    EXPECT_NE(window.err.find(faults[0]), std::string::npos) << window.err;
    EXPECT_EQ(window.err.find("--headless"), std::string::npos)
        << "a content fault is no reason to go headless\n"
        << window.err;
  }
}

}  // namespace
