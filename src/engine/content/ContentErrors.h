#pragma once

#include <string>
#include <vector>

namespace engine {

// Faults found while loading authored content. Loading goes on after a fault so that a check
// can name every one, not only the first.
class ContentErrors {
 public:
  struct Fault {
    std::string file;  // as given to the loader, e.g. "content/units/archer.json"
    std::string
        path;  // JSON path inside the file, e.g. "_unitClassDamageMultipliers[1]._unitClass"
    std::string rule;  // what is wrong, e.g. "unknown class \"SHEILD\""
    bool warning = false;
  };

  void Error(std::string file, std::string path, std::string rule);
  void Warning(std::string file, std::string path, std::string rule);

  [[nodiscard]] const std::vector<Fault>& Faults() const { return _faults; }
  [[nodiscard]] bool HasErrors() const;
  // "file: path: rule", one line per fault; warnings carry "warning: " before the rule.
  [[nodiscard]] std::string Format() const;
  [[nodiscard]] static std::string Format(const Fault& fault);

 private:
  std::vector<Fault> _faults;
};

}  // namespace engine
