#pragma once

#include <string>
#include <string_view>

namespace engine {

class Fields;

// An authored settings record or model, read from content at start and never written.
// Derived types declare `static constexpr std::string_view kRecordType = "UnitModel";`
// (the name authored in the file's "record" key) and list their fields in Describe.
class Record {
 public:
  virtual ~Record() = default;
  virtual void Describe(Fields& fields) = 0;
  // Bounds the loader cannot know, checked after every record is read.
  virtual void Validate(Fields& /*faults*/) {}

  [[nodiscard]] const std::string& Id() const { return _id; }
  void SetId(std::string id) { _id = std::move(id); }

 private:
  std::string _id;
};

}  // namespace engine
