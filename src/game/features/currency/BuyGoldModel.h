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

  // For tests and tools that build packs in code rather than from content.
  struct Authoring {
    int id = 0;
    std::string name;
    std::string icon;
    double price = 0.0;
    double amount = 0.0;
  };
  static std::shared_ptr<BuyGoldModel> Make(Authoring authoring);

 private:
  int _id = 0;
  std::string _name;
  std::string _icon;
  double _price = 0.0;
  double _amount = 0.0;
};

}  // namespace zor::currency
