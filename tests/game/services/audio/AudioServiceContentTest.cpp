/*
 * Writes a content folder with three deliberate mistakes, runs CheckContent on it and searches the
 * printed text for each mistake's message, while the one correct clip must go unmentioned.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/content/CheckContent.h"
#include "support/TempFolder.h"

namespace zor {
namespace {

TEST(AudioServiceContentTest, ClipsMustBeReadableNoteListsAndTheViewAnAudioView) {
  TempFolder content;
  std::filesystem::create_directories(content.Path() / "audio");
  std::ofstream(content.Path() / "audio" / "menu.json")
      << R"({"tempo": 120, "tracks": [{"notes": [{"pitch": "C4", "length": 1}]}]})";
  std::ofstream(content.Path() / "audio" / "chime.json")
      << R"({"tempo": 120, "tracks": [{"notes": [{"pitch": "H4", "length": 1}]}]})";
  std::ofstream(content.Path() / "PFB_NotAView.json") << R"({"object": {"name": "NotAView"}})";
  std::ofstream(content.Path() / "AudioServiceSettings.json")
      << R"({"record": "AudioServiceSettings",
      "_audioViewPrefab": "PFB_NotAView", "_menuMusic": "menu", "_fightMusic": "fihgt",
      "_onGoldCollectedSfx": {"_audioClip": "chime"}})";

  std::ostringstream out;
  // The result is 1 although three messages are expected, so it is not a count of messages.
  EXPECT_EQ(CheckContent(content.Path(), out), 1);
  const std::string text = out.str();
  const std::string file =
      (content.Path().filename() / "AudioServiceSettings.json").string() + ": ";
  // Each message begins with the content folder's own name, then the file and the path of the
  // field. They are searched for one by one, so their order is free.
  for (const std::string& expected : std::vector<std::string>{
           file + "_fightMusic: no clip \"fihgt\"",
           (content.Path().filename() / "audio" / "chime.json").string() +
               ": tracks[0].notes[0].pitch: unknown pitch \"H4\"",
           file + "_audioViewPrefab: template \"PFB_NotAView\" needs an AudioView at its root",
       }) {
    EXPECT_NE(text.find(expected), std::string::npos) << "missing: " << expected << "\nall:\n"
                                                      << text;
  }
  // The menu clip exists and its note is readable, so its field name may not occur in the text at
  // all.
  EXPECT_EQ(text.find("_menuMusic"), std::string::npos) << text;
}

}  // namespace
}  // namespace zor
