// The content loader over any bytes: one file of a content folder, read as a record with a
// field of every authored kind or as an object template of engine components, beside a fixed
// record and template it may refer to.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/Record.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/Fields.h"

namespace {

enum class Kind { A, B, C };

struct Row {
  int count = 0;
  std::string label;
  std::vector<float> weights;
  void Describe(engine::Fields& f) {
    f.Field("_count", count);
    f.Field("_label", label);
    f.Field("_weights", weights);
  }
};

// What FuzzRecord refers to: a type of its own, so no input can make a cycle of shared
// records (which would only leak at exit, as any shared cycle does).
class FuzzTarget final : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "FuzzTarget";
  void Describe(engine::Fields& f) override { f.Field("_name", _name); }

 private:
  std::string _name;
};

class FuzzRecord final : public engine::Record {
 public:
  static constexpr std::string_view kRecordType = "FuzzRecord";

  void Describe(engine::Fields& f) override {
    f.Field("_flag", _flag);
    f.Field("_count", _count);
    f.Field("_ratio", _ratio);
    f.Field("_amount", _amount);
    f.Field("_name", _name);
    f.Field("_point", _point);
    f.Field("_position", _position);
    f.Field("_color", _color);
    f.Field("_rotation", _rotation);
    f.Field("_prefab", _prefab);
    f.Field("_kind", _kind, {"A", "B", "C"});
    f.Field("_other", _other);
    f.Field("_others", _others);
    f.Field("_row", _row);
    f.Field("_rows", _rows);
    f.Field("_names", _names);
  }
  void Validate(engine::Fields& f) override {
    if (_count < 0) f.Fault("_count", "must be 0 or more");
  }

 private:
  bool _flag = false;
  int _count = 0;
  float _ratio = 0.0f;
  double _amount = 0.0;
  std::string _name;
  glm::vec2 _point{0.0f};
  glm::vec3 _position{0.0f};
  glm::vec4 _color{0.0f};
  glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
  engine::TemplateRef _prefab;
  Kind _kind = Kind::A;
  std::shared_ptr<FuzzTarget> _other;
  std::vector<std::shared_ptr<FuzzTarget>> _others;
  Row _row;
  std::vector<Row> _rows;
  std::vector<std::string> _names;
};

const std::filesystem::path& ContentFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "content-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) abort();
    const std::filesystem::path root(pattern);
    std::ofstream(root / "other.json") << R"({"record": "FuzzTarget", "_name": "other"})";
    std::ofstream(root / "PFB_Fixed.json")
        << R"({"object": {"name": "Fixed", "components": [{"type": "Animator"}],)"
           R"( "children": [{"name": "Child", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}})";
    return root;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(ContentFolder() / "fuzz.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const engine::LogCapture quiet;
  engine::Content content;
  engine::RegisterEngineComponents(content.Components());
  content.RegisterRecord<FuzzRecord>();
  content.RegisterRecord<FuzzTarget>();
  engine::ContentErrors errors;
  content.Load(ContentFolder(), errors);
  (void)errors.Format();
  return 0;
}
