/*
 * Picks the content folder from the running binary's place, with the source tree's folder as the
 * fallback when the link can't be read.
 */
#include "engine/content/ContentFolder.h"

#include <system_error>

namespace engine {

std::filesystem::path ContentFolder::Default() {
  std::error_code fault;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", fault);
  if (fault) return BATTALION_SOURCE_CONTENT;
  return Find(executable, BATTALION_SOURCE_CONTENT);
}

std::filesystem::path ContentFolder::Find(const std::filesystem::path& executable,
                                          const std::filesystem::path& sourceContent) {
  const std::filesystem::path installed = executable.parent_path() / BATTALION_INSTALLED_CONTENT;
  std::error_code fault;
  // With an error_code, a path that can't be checked counts as not installed instead of throwing.
  if (std::filesystem::is_directory(installed, fault)) return installed.lexically_normal();
  return sourceContent;
}

}  // namespace engine
