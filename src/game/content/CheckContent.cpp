/*
 * Runs a whole content check from registration to exit status, collecting faults in one error
 * list.
 */
#include "game/content/CheckContent.h"

#include <ostream>

#include "engine/content/Content.h"
#include "game/content/GameContent.h"

namespace zor {

int CheckContent(const std::filesystem::path& folder, std::ostream& out) {
  engine::Content content;
  // Types come first, because Load can only build records whose type is registered.
  RegisterGameContent(content);
  engine::ContentErrors errors;
  content.Load(folder, errors);
  CheckGameContent(content, errors);
  out << errors.Format();
  if (errors.HasErrors()) {
    std::size_t count = 0;
    // Warnings are printed but not counted: two errors and one warning give "2 faults".
    for (const auto& fault : errors.Faults()) count += fault.warning ? 0 : 1;
    out << count << (count == 1 ? " fault" : " faults") << " in " << folder.string() << "\n";
    return 1;
  }
  out << folder.string() << ": content is clean\n";
  return 0;
}

}  // namespace zor
