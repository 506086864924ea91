#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "sim/SimulateOptions.h"

namespace zor::app {

// The words of `battalion simulate` and `battalion simulate-merge`.
class SimulateCommandLine {
 public:
  // args after the word "simulate". False with a one-line fault in error.
  static bool Parse(std::span<const std::string_view> args, const std::filesystem::path& contentDir,
                    sim::SimulateOptions& options, std::string& error);
  // args after the word "simulate-merge".
  static bool ParseMerge(std::span<const std::string_view> args, sim::MergeOptions& options,
                         std::string& error);
};

}  // namespace zor::app
