#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

class DataPersistenceTest : public ::testing::Test {
 protected:
  std::filesystem::path SaveFolder() const { return data.Path() / "saveData"; }

  TempDataFolder data;
  engine::LogCapture log;
};

TEST_F(DataPersistenceTest, FilePathIsTheDataFolderSaveFolderAndName) {
  EXPECT_EQ(DataPersistence<LevelRecord>::GetFilePath("saveData", "levelService"),
            (SaveFolder() / "levelService.txt").string());
  EXPECT_EQ(DataPersistence<LevelRecord>::GetFilePath("saveData", ""), SaveFolder().string());
}

TEST_F(DataPersistenceTest, RecordsAreWrittenByteForByteInMemberOrder) {
  CurrencyRecord currency;
  currency.SetDiamonds(3);
  currency.SetGold(12.5);
  EXPECT_EQ(data.Read("currencyService"), "{\n  \"_gold\": 12.5,\n  \"Diamonds\": 3.0\n}");

  LevelRecord level;
  level.SetLevel(7);
  EXPECT_EQ(data.Read("levelService"), "{\n  \"Level\": 7\n}");

  UserRecord user;
  user.SetTrophies(-20);
  user.SetUsername("Ann \"the\" Bold\\");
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
  fresh.SetGold(0.0);
  EXPECT_EQ(data.Read("currencyService"), "{\n  \"_gold\": 0.0,\n  \"Diamonds\": 0.0\n}");
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DataPersistenceTest, SavedRecordLoadsBackAndLoadingRewritesTheFileWhole) {
  UserRecord user;
  user.SetUsername("Ann");
  user.SetIconIndex(4);
  user.SetTrophies(120);
  // Keys out of order and an unknown key: every property setter saves, and the last write
  // holds the complete record in member order.
  data.Write("userService",
             "{\"Trophies\": 120, \"SaveFile\": \"x\", \"IconIndex\": 4, \"Username\": \"Ann\"}");
  const UserRecord loaded = UserRecord().Load();
  EXPECT_EQ(loaded.Username(), "Ann");
  EXPECT_EQ(loaded.IconIndex(), 4);
  EXPECT_EQ(loaded.Trophies(), 120);
  EXPECT_EQ(data.Read("userService"),
            "{\n  \"Username\": \"Ann\",\n  \"IconIndex\": 4,\n  \"Trophies\": 120\n}");
}

TEST_F(DataPersistenceTest, MissingKeysKeepTheirDefaultsAndExtraKeysAreIgnored) {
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
  for (const char* text : {"", "  \n", "null"}) {
    data.Write("levelService", text);
    EXPECT_EQ(LevelRecord().Load().Level(), 1) << '"' << text << '"';
    EXPECT_EQ(data.Read("levelService"), text);
  }
  EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "levelService.txt.bad"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DataPersistenceTest, DamagedFileLoadsAsDefaultsAndIsKeptBesideUntouched) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"{\"Username\": \"Ann\", \"IconIndex\": 4", "not valid JSON"},
      {"[1, 2]", "not a JSON object"},
      {"{\"Username\": \"Ann\", \"IconIndex\": \"four\"}", "\"IconIndex\" holds \"four\""},
      {"{\"Username\": \"Ann\", \"Trophies\": 1.5}", "\"Trophies\" holds 1.5, not a whole number"},
      {"{\"Username\": \"Ann\", \"Trophies\": 9999999999}", "\"Trophies\" holds 9999999999"},
      {"{\"Username\": 7}", "\"Username\" holds 7, not a text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::filesystem::remove_all(SaveFolder());
    log.Clear();
    data.Write("userService", c.text);

    const UserRecord loaded = UserRecord().Load();
    EXPECT_EQ(loaded.Username(), "Player");
    EXPECT_EQ(loaded.IconIndex(), 0);
    // Nothing was set (and so nothing saved) before the fault was found.
    EXPECT_EQ(data.ReadKept("userService"), c.text);
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "userService.txt"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log.Lines()[0].text.find(c.reason), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find("userService.txt.bad"), std::string::npos);
  }
}

TEST_F(DataPersistenceTest, CharactersOutsideAsciiBecomeQuestionMarks) {
  UserRecord user;
  user.SetUsername("Zoë 😀 Ünal");
  EXPECT_EQ(data.Read("userService"),
            "{\n  \"Username\": \"Zo? ? ?nal\",\n  \"IconIndex\": 0,\n  \"Trophies\": 0\n}");
  EXPECT_EQ(UserRecord().Load().Username(), "Zo? ? ?nal");

  // Written by something else: every byte above 127 reads as "?".
  data.Write("userService", "{\"Username\": \"Zo\xC3\xAB\"}");
  EXPECT_EQ(UserRecord().Load().Username(), "Zo??");
}

TEST_F(DataPersistenceTest, FailedWriteLogsTwoLinesAndKeepsTheValues) {
  // A file where the save folder should be.
  std::ofstream(data.Path() / "saveData") << "in the way";
  CurrencyRecord currency;
  currency.SetDiamonds(8);
  EXPECT_EQ(currency.Diamonds(), 8.0);
  const std::string path = (SaveFolder() / "currencyService.txt").string();
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log.Lines()[0].text, "Failed to save data to: " + path);
  EXPECT_EQ(log.Lines()[1].text.rfind("Error ", 0), 0u);
  EXPECT_GT(log.Lines()[1].text.size(), 6u);
}

TEST_F(DataPersistenceTest, FailedReplaceKeepsTheOldFile) {
  // A folder where the file should be: the new bytes cannot take its place.
  std::filesystem::create_directories(SaveFolder() / "levelService.txt");
  LevelRecord level;
  level.SetLevel(3);
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].text,
            "Failed to save data to: " + (SaveFolder() / "levelService.txt").string());
  EXPECT_TRUE(std::filesystem::is_directory(SaveFolder() / "levelService.txt"));
  EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "levelService.txt.tmp"));
}

}  // namespace
}  // namespace zor::persistence
