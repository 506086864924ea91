/*
 * Holds the authored data of one opponent. UserService::Init reads it through the getters and
 * makes a User from it, so the screens work with that copy and not with this record.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Record.h"

namespace zor::user {

// A computer opponent of the roster.
class UserModel : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "UserModel";

  void Describe(engine::Fields& fields) override;

  [[nodiscard]] const std::string& Name() const { return _name; }
  // A sprite name.
  [[nodiscard]] const std::string& Icon() const { return _icon; }
  [[nodiscard]] int Trophies() const { return _trophies; }

 private:
  std::string _name;
  std::string _icon;
  int _trophies = 0;
};

}  // namespace zor::user
