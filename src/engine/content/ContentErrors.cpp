/*
 * Collects faults in the order they are reported and renders them as text; errors and warnings
 * share one list and differ by a flag.
 */
#include "engine/content/ContentErrors.h"

#include <algorithm>

namespace engine {

void ContentErrors::Error(std::string file, std::string path, std::string rule) {
  _faults.push_back({std::move(file), std::move(path), std::move(rule), false});
}

void ContentErrors::Warning(std::string file, std::string path, std::string rule) {
  _faults.push_back({std::move(file), std::move(path), std::move(rule), true});
}

bool ContentErrors::HasErrors() const {
  return std::any_of(_faults.begin(), _faults.end(), [](const Fault& f) { return !f.warning; });
}

// An empty path drops out together with its colon, so a fault about a whole file reads
// "content/a.json: no such content folder".
std::string ContentErrors::Format(const Fault& fault) {
  std::string line = fault.file + ": ";
  if (!fault.path.empty()) line += fault.path + ": ";
  if (fault.warning) line += "warning: ";
  return line + fault.rule;
}

std::string ContentErrors::Format() const {
  std::string text;
  for (const Fault& fault : _faults) text += Format(fault) + "\n";
  return text;
}

}  // namespace engine
