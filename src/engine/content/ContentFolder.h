#pragma once

#include <filesystem>

namespace engine {

// Where the game's own content is. An installed game keeps it in its data folder beside the
// binary (PREFIX/share/bumper-battalion/content for PREFIX/bin/battalion), wherever PREFIX is;
// a build that was never installed uses the source tree it was built from.
class ContentFolder {
 public:
  // For the running binary.
  static std::filesystem::path Default();
  // For the binary `executable`: its installed content folder when there is one, else
  // `sourceContent`.
  static std::filesystem::path Find(const std::filesystem::path& executable,
                                    const std::filesystem::path& sourceContent);
};

}  // namespace engine
