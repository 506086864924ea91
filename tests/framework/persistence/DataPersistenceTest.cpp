/*
 * Runs save records against real files in a temporary data folder and checks the bytes on disk,
 * the values read back and the lines logged. A record's setter writes its file and Load reads it;
 * a file that cannot be used as it stands is kept under a .bad name beside the original. The tests
 * put raw text, or something that is no file at all, in the record's place and then look at what a
 * load leaves behind. The log is part of the contract: ordinary loads log nothing, a file set
 * aside logs one warning, and a failed write logs two lines.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/core/LogCapture.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/SaveRecords.h"
#include "support/TempDataFolder.h"

namespace zor::persistence {
namespace {

using fixtures::AudioRecord;
using fixtures::CurrencyRecord;
using fixtures::LevelRecord;
using fixtures::UserRecord;

// Renaming a new file over an old one gives the name another inode even when the bytes are equal,
// so this shows a rewrite that comparing texts would miss. It gives 0 when the file cannot be
// examined.
ino_t Inode(const std::filesystem::path& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Each test gets its own fixture, so files and log lines do not carry over. The folder is declared
// first, so it is there before the capture starts and goes after the capture ends.
class DataPersistenceTest : public ::testing::Test {
 protected:
  std::filesystem::path SaveFolder() const { return data.Path() / "saveData"; }

  TempDataFolder data;
  engine::LogCapture log;
};

TEST_F(DataPersistenceTest, FilePathIsTheDataFolderSaveFolderAndName) {
  EXPECT_EQ(DataPersistence<LevelRecord>::GetFilePath("saveData", "levelService"),
            (SaveFolder() / "levelService.txt").string());
  // An empty name gives the folder itself, with no slash and no .txt added.
  EXPECT_EQ(DataPersistence<LevelRecord>::GetFilePath("saveData", ""), SaveFolder().string());
}

TEST_F(DataPersistenceTest, RecordsAreWrittenByteForByteInMemberOrder) {
  CurrencyRecord currency;
  currency.SetDiamonds(3);
  currency.SetGold(12.5);
  // Each setter writes the whole record, so the second call keeps the diamonds of the first.
  // Doubles keep their decimal part, so 3 is written as 3.0.
  EXPECT_EQ(data.Read("currencyService"), "{\n  \"_gold\": 12.5,\n  \"Diamonds\": 3.0\n}");

  LevelRecord level;
  level.SetLevel(7);
  EXPECT_EQ(data.Read("levelService"), "{\n  \"Level\": 7\n}");

  UserRecord user;
  user.SetTrophies(-20);
  user.SetUsername("Ann \"the\" Bold\\");
  // The file holds one level of escaping, for JSON; the C++ literal adds a second one on top.
  EXPECT_EQ(data.Read("userService"),
            "{\n  \"Username\": \"Ann \\\"the\\\" Bold\\\\\",\n  \"IconIndex\": 0,\n"
            "  \"Trophies\": -20\n}");

  AudioRecord audio;
  audio.SetAreVibrationsOn(false);
  EXPECT_EQ(
      data.Read("audioService"),
      "{\n  \"_isMusicOn\": true,\n  \"AreSoundsOn\": true,\n  \"AreVibrationsOn\": false\n}");

  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DataPersistenceTest, FirstStartLoadsDefaultsAndTheFirstSetterCreatesTheFile) {
  const CurrencyRecord loaded = CurrencyRecord().Load();
  EXPECT_EQ(loaded.Gold(), 0.0);
  EXPECT_FALSE(std::filesystem::exists(SaveFolder())) << "loading writes nothing";

  CurrencyRecord fresh = loaded;
  // Zero is the value the record already holds. The setter saves without comparing, so even this
  // call creates the folder and the file.
  fresh.SetGold(0.0);
  EXPECT_EQ(data.Read("currencyService"), "{\n  \"_gold\": 0.0,\n  \"Diamonds\": 0.0\n}");
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DataPersistenceTest, LoadingAWholeRecordWritesNothing) {
  // Keys out of order and an unknown key. Every property setter used to save, so a kill during
  // a start could leave a partial record ({"Ann", 0, 0}) in place of the player's.
  const std::string stored =
      "{\"Trophies\": 120, \"SaveFile\": \"x\", \"IconIndex\": 4, \"Username\": \"Ann\"}";
  data.Write("userService", stored);
  const auto inode = [&] { return Inode(data.SaveFile("userService")); };
  const ino_t before = inode();

  const UserRecord loaded = UserRecord().Load();
  EXPECT_EQ(loaded.Username(), "Ann");
  EXPECT_EQ(loaded.IconIndex(), 4);
  EXPECT_EQ(loaded.Trophies(), 120);
  EXPECT_EQ(data.Read("userService"), stored);
  EXPECT_EQ(inode(), before) << "the file was replaced";
  // One entry in the folder means that the load left neither a .bad copy nor a temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(SaveFolder()),
                          std::filesystem::directory_iterator()),
            1);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DataPersistenceTest, MissingKeysKeepTheirDefaultsAndExtraKeysAreIgnored) {
  // SaveFile is a method of the record but not a declared member, so its key is skipped like
  // Volume, and the number it holds raises no warning about a wrong type.
  data.Write("audioService", "{\"AreSoundsOn\": false, \"Volume\": 3, \"SaveFile\": 1}");
  const AudioRecord loaded = AudioRecord().Load();
  EXPECT_TRUE(loaded.IsMusicOn());
  EXPECT_FALSE(loaded.AreSoundsOn());
  EXPECT_TRUE(loaded.AreVibrationsOn());

  data.Write("currencyService", "{\"_gold\": 5}");
  const CurrencyRecord currency = CurrencyRecord().Load();
  EXPECT_EQ(currency.Gold(), 5.0) << "a whole number is a fine double";
  EXPECT_EQ(currency.Diamonds(), 0.0);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DataPersistenceTest, EmptyOrNullFilesLoadAsDefaultsAndStayInPlace) {
  // An empty file, one with only blanks and a JSON null count as no record yet, not as damage, so
  // they are neither moved nor logged. The level of 1 is the record's own default.
  for (const char* text : {"", "  \n", "null"}) {
    data.Write("levelService", text);
    EXPECT_EQ(LevelRecord().Load().Level(), 1) << '"' << text << '"';
    EXPECT_EQ(data.Read("levelService"), text);
  }
  EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "levelService.txt.bad"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DataPersistenceTest, FileThatIsNoRecordLoadsAsDefaultsAndIsMovedAside) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // The first text lacks its closing brace; Ann and 4 can be read in it, yet nothing is taken from
  // a text that does not parse. The second is valid JSON of the wrong kind.
  const Case cases[] = {
      {"{\"Username\": \"Ann\", \"IconIndex\": 4", "not valid JSON"},
      {"[1, 2]", "not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Clears the copy kept by the previous case, which would otherwise hold the .bad name and push
    // this one to a numbered name.
    std::filesystem::remove_all(SaveFolder());
    log.Clear();
    data.Write("userService", c.text);

    const UserRecord loaded = UserRecord().Load();
    EXPECT_EQ(loaded.Username(), "Player");
    EXPECT_EQ(loaded.IconIndex(), 0);
    EXPECT_EQ(data.ReadKept("userService"), c.text);
    // The file is moved rather than copied, and the load writes no defaults in its place. A record
    // with just a wrong type is treated differently: it is mended and written back.
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "userService.txt"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log.Lines()[0].text.find(c.reason), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find("userService.txt.bad"), std::string::npos);
  }
}

TEST_F(DataPersistenceTest, WhatCannotBeASaveFileIsMovedAsideUnread) {
  const std::filesystem::path file = data.SaveFile("userService");
  // The obstacle is made by a function because it has to be set up after the folder is emptied for
  // its case. The name labels the trace, since the texts themselves can be megabytes long.
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* reason;
  };
  // The large text is 2 << 20 = 2097152 letters with 16 characters of JSON around them, which
  // gives the 2097168 bytes in the message.
  const Case cases[] = {
      // A value nested this deep used to overflow the stack of every start.
      {"deep",
       [&] {
         data.Write("userService",
                    "{\"Trophies\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
       },
       "nests deeper than 64 levels"},
      {"large",
       [&] { data.Write("userService", "{\"Username\": \"" + std::string(2 << 20, 'a') + "\"}"); },
       "2097168 bytes; at most 1048576"},
      // Read, these would eat the memory or hang the start.
      {"device", [&] { std::filesystem::create_symlink("/dev/zero", file); }, "not a regular file"},
      {"pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "not a regular file"},
      {"folder", [&] { std::filesystem::create_directory(file); }, "a folder, not a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(SaveFolder());
    // The calls that make the link, the pipe and the folder do not create a missing parent, so it
    // must be there first.
    std::filesystem::create_directories(SaveFolder());
    log.Clear();
    c.make();

    EXPECT_EQ(UserRecord().Load().Username(), "Player");
    // symlink_status looks at the entry itself. A plain exists would follow the link to the device
    // and still find something, while the move has to take the link and not its target.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file.string() + ".bad")));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find(c.reason), std::string::npos)
        << log.Lines()[0].text.substr(0, 200);
  }
}

TEST_F(DataPersistenceTest, KeyOfTheWrongTypeTakesItsDefaultAndTheOthersLoad) {
  struct Case {
    const char* text;
    const char* reason;
    const char* written;  // the record mended from it, written once
  };
  // 1200.0 is refused for a whole-number member although its value is whole, and 9999999999 does
  // not fit a 32-bit int. Two bad keys share one log line, and good keys beside them keep their
  // values, as Ann and 4 do in the first case.
  const Case cases[] = {
      {"{\"Username\": \"Ann\", \"IconIndex\": 4, \"Trophies\": 1200.0}",
       "\"Trophies\" holds 1200.0, not a whole number",
       "{\n  \"Username\": \"Ann\",\n  \"IconIndex\": 4,\n  \"Trophies\": 0\n}"},
      {"{\"Username\": \"Ann\", \"IconIndex\": \"four\", \"Trophies\": 9999999999}",
       "\"IconIndex\" holds \"four\", not a whole number, \"Trophies\" holds 9999999999",
       "{\n  \"Username\": \"Ann\",\n  \"IconIndex\": 0,\n  \"Trophies\": 0\n}"},
      {"{\"Username\": 7, \"Trophies\": 50}", "\"Username\" holds 7, not a text",
       "{\n  \"Username\": \"Player\",\n  \"IconIndex\": 0,\n  \"Trophies\": 50\n}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::filesystem::remove_all(SaveFolder());
    log.Clear();
    data.Write("userService", c.text);

    // The returned record is dropped, as this load is run for what it leaves on disk: the mended
    // record under the usual name and the original text under .bad.
    UserRecord().Load();
    EXPECT_EQ(data.Read("userService"), c.written);
    EXPECT_EQ(data.ReadKept("userService"), c.text);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log.Lines()[0].text.find(c.reason), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find("userService.txt.bad"), std::string::npos);
  }

  // Types are not converted: "3" in quotes is no number, and true is not read as 1. Diamonds still
  // loads after the bad key before it.
  data.Write("levelService", "{\"Level\": \"3\"}");
  data.Write("currencyService", "{\"_gold\": true, \"Diamonds\": 4.5}");
  EXPECT_EQ(LevelRecord().Load().Level(), 1);
  const CurrencyRecord currency = CurrencyRecord().Load();
  EXPECT_EQ(currency.Gold(), 0.0);
  EXPECT_EQ(currency.Diamonds(), 4.5);
}

TEST_F(DataPersistenceTest, DamagedCopiesAreNumberedAndStayAHandful) {
  // Damaged files are numbered from 0 to kept + 1, two more than there are places. Were kept 5,
  // .bad would hold text 0, .bad.1 to .bad.3 texts 1 to 3, and .bad.4 would take 4, 5 and 6 in
  // turn and end with 6.
  const int kept = SaveFileStore::kKeptFiles;
  for (int i = 0; i < kept + 2; ++i) {
    data.Write("levelService", "{\"Level\": " + std::to_string(i));  // cut short
    LevelRecord().Load();
  }
  const std::string base = data.SaveFile("levelService").string();
  const auto read = [](const std::string& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(read(base + ".bad"), "{\"Level\": 0");
  for (int i = 1; i < kept - 1; ++i) {
    EXPECT_EQ(read(base + ".bad." + std::to_string(i)), "{\"Level\": " + std::to_string(i));
  }
  // The last place holds the latest copy.
  EXPECT_EQ(read(base + ".bad." + std::to_string(kept - 1)),
            "{\"Level\": " + std::to_string(kept + 1));
  // Only the copies are counted here: the last damaged levelService.txt was moved away too.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(SaveFolder()),
                          std::filesystem::directory_iterator()),
            kept);
}

TEST_F(DataPersistenceTest, CharactersOutsideAsciiBecomeQuestionMarks) {
  UserRecord user;
  user.SetUsername("Zoë 😀 Ünal");
  // A character gives one mark however many bytes it has: the emoji takes four bytes in UTF-8 and
  // the other two take two each.
  EXPECT_EQ(data.Read("userService"),
            "{\n  \"Username\": \"Zo? ? ?nal\",\n  \"IconIndex\": 0,\n  \"Trophies\": 0\n}");
  // The marks are plain ASCII, so reading the file back changes nothing further.
  EXPECT_EQ(UserRecord().Load().Username(), "Zo? ? ?nal");

  // Written by something else: every byte above 127 reads as "?".
  data.Write("userService", "{\"Username\": \"Zo\xC3\xAB\"}");
  // Reading goes by bytes, so the two bytes 0xC3 and 0xAB give two marks, where writing the same
  // letter gave one.
  EXPECT_EQ(UserRecord().Load().Username(), "Zo??");
}

TEST_F(DataPersistenceTest, FailedWriteLogsTwoLinesAndKeepsTheValues) {
  // A file where the save folder should be.
  std::ofstream(data.Path() / "saveData") << "in the way";
  CurrencyRecord currency;
  currency.SetDiamonds(8);
  // The setter stores the value before it saves, so a failed write does not undo it.
  EXPECT_EQ(currency.Diamonds(), 8.0);
  const std::string path = (SaveFolder() / "currencyService.txt").string();
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log.Lines()[0].text, "Failed to save data to: " + path);
  // Searching backwards from position 0 can match only at the very start, so 0 means the line
  // begins with "Error ". A size above those 6 characters means that some detail follows.
  EXPECT_EQ(log.Lines()[1].text.rfind("Error ", 0), 0u);
  EXPECT_GT(log.Lines()[1].text.size(), 6u);
}

TEST_F(DataPersistenceTest, FailedSaveIsOwedAndWrittenAtTheNextSaveThatWorks) {
  // A plain file holds the folder's name, so neither record can be written and both stay owed.
  std::ofstream(data.Path() / "saveData") << "in the way";
  CurrencyRecord currency;
  currency.SetDiamonds(8);
  LevelRecord level;
  level.SetLevel(2);
  EXPECT_TRUE(SaveFileStore::HasUnsaved());
  EXPECT_EQ(SaveFileStore::UnsavedFolder(), SaveFolder().string());
  EXPECT_EQ(SaveFileStore::FailedFolder(), SaveFolder().string());

  std::filesystem::remove(data.Path() / "saveData");
  // This one save must also write the currency record owed from before. The owed level text with 2
  // is replaced by the new one, since writing it afterwards would put an old value over a newer
  // one.
  level.SetLevel(3);
  EXPECT_EQ(data.Read("levelService"), "{\n  \"Level\": 3\n}")
      << "the latest text, not the owed one";
  EXPECT_EQ(data.Read("currencyService"), "{\n  \"_gold\": 0.0,\n  \"Diamonds\": 8.0\n}");
  EXPECT_FALSE(SaveFileStore::HasUnsaved());
  EXPECT_EQ(SaveFileStore::FailedFolder(), SaveFolder().string()) << "a failure is not forgotten";
}

TEST_F(DataPersistenceTest, FailedReplaceKeepsTheOldFile) {
  // A folder where the file should be: the new bytes cannot take its place.
  std::filesystem::create_directories(SaveFolder() / "levelService.txt");
  LevelRecord level;
  level.SetLevel(3);
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].text,
            "Failed to save data to: " + (SaveFolder() / "levelService.txt").string());
  // The folder stands in for the old file: whatever holds the name must survive a failed replace.
  EXPECT_TRUE(std::filesystem::is_directory(SaveFolder() / "levelService.txt"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(SaveFolder()),
                          std::filesystem::directory_iterator()),
            1)
      << "no temporary is left";
}

}  // namespace
}  // namespace zor::persistence
