#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Record.h"

namespace zor::currency {

// A gold pack: its price in diamonds and the gold it gives.
class BuyGoldModel : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "BuyGoldModel";

  void Describe(engine::Fields& fields) override;
  void Validate(engine::Fields& faults) override;

  [[nodiscard]] int Id() const { return _id; }
  [[nodiscard]] const std::string& Name() const { return _name; }
  // A sprite name.
  [[nodiscard]] const std::string& Icon() const { return _icon; }
  [[nodiscard]] double Price() const { return _price; }
  [[nodiscard]] double Amount() const { return _amount; }

 private:
  int _id = 0;
  std::string _name;
  std::string _icon;
  double _price = 0.0;
  double _amount = 0.0;
};

}  // namespace zor::currency
