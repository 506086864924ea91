#pragma once

#include <string>

namespace zor::console {

// Marks a method or property as a console command. The name is the whole first word the
// developer types, matched exactly (case included). `description`, when given, follows the
// name in "help"; commands that change saved progress say so there.
class ConsoleCommandAttribute {
 public:
  explicit ConsoleCommandAttribute(std::string commandName, std::string description = {});

  [[nodiscard]] const std::string& CommandName() const { return _commandName; }
  [[nodiscard]] const std::string& Description() const { return _description; }

 private:
  std::string _commandName;
  std::string _description;
};

}  // namespace zor::console
