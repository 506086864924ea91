#pragma once

#include <filesystem>
#include <iosfwd>

namespace zor {

// `battalion check-content [DIR]`: loads the folder with every game type registered and
// prints every fault, one "file: path: rule" a line. Returns the exit status: 0 when the
// content is clean (warnings allowed), 1 when it has faults.
int CheckContent(const std::filesystem::path& folder, std::ostream& out);

}  // namespace zor
