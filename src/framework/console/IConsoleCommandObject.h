#pragma once

#include "framework/console/ConsoleInstanceMethods.h"

namespace zor::console {

// A live object whose marked methods become console commands once registered. Its type lists
// them in declaration order, a derived type after those of its base.
class IConsoleCommandObject {
 public:
  virtual ~IConsoleCommandObject() = default;
  virtual void DescribeConsoleCommands(ConsoleInstanceMethods& methods) = 0;
};

}  // namespace zor::console
