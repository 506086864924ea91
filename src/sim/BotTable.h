#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sim/Bot.h"

namespace zor::sim {

// The bots `simulate --bot NAME` knows, by name.
struct BotEntry {
  std::string_view name;
  std::string_view description;
  std::function<std::unique_ptr<Bot>(std::uint64_t seed)> make;
};

class BotTable {
 public:
  [[nodiscard]] static const std::vector<BotEntry>& All();
  // Null when no bot has that name.
  [[nodiscard]] static const BotEntry* Find(std::string_view name);
  // "idle, random, ..." for messages.
  [[nodiscard]] static std::string Names();
};

}  // namespace zor::sim
