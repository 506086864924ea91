#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/persistence/DataPersistence.h"

namespace zor::persistence {

// Base of a persisted record T (T derives from SaveData<T>). T keeps its values in private
// fields behind public properties whose setters store the value and then call Save(), and
// names its file with SaveFile.
template <class T>
class SaveData {
 public:
  static constexpr std::string_view SAVE_FOLDER = kSaveFolder;

  virtual ~SaveData() = default;

  void Save() const { DataPersistence<T>::Save(Self(), SAVE_FOLDER, SaveFile()); }

  // The stored record when there is one, else a copy of this record (usually a fresh one with
  // its defaults).
  T Load() const {
    std::optional<T> stored = DataPersistence<T>::Load(SAVE_FOLDER, SaveFile());
    return stored ? std::move(*stored) : Self();
  }

 protected:
  SaveData() = default;
  SaveData(const SaveData&) = default;
  SaveData& operator=(const SaveData&) = default;

  // The file name without extension.
  virtual std::string SaveFile() const = 0;

 private:
  const T& Self() const { return static_cast<const T&>(*this); }
};

}  // namespace zor::persistence
