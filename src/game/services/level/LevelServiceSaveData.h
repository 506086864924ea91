#pragma once

#include <string>

#include "framework/persistence/SaveData.h"

namespace zor::level {

// The number of matches finished, saved in "levelService" through the property "Level".
class LevelServiceSaveData : public zor::persistence::SaveData<LevelServiceSaveData> {
 public:
  static void DeclareMembers(zor::persistence::SaveMembers<LevelServiceSaveData>& members);

  [[nodiscard]] int Level() const { return _level; }
  // A count of matches is never negative: a damaged file's negative value is stored as 0,
  // and loading, which goes through this setter, writes the mended record back.
  void SetLevel(int level);

 protected:
  [[nodiscard]] std::string SaveFile() const override { return "levelService"; }

 private:
  int _level = 0;
};

}  // namespace zor::level
