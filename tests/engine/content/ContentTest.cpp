/*
 * Writes small JSON files into a folder of its own, loads them through Content, and checks both
 * the objects built and the faults reported. The record and component types below exist just for
 * these tests and show each kind of field a Describe method can name: enums, lists, links to
 * records, templates, objects and components. One test follows good data from file to record to
 * live scene object; the other feeds in broken files and looks for one message per fault. Types
 * have to be registered before Load, which the fixture does.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/Content.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

enum class Kind { RED, BLUE };

// A plain struct without a base class: having a Describe method is enough for it to be the element
// of a list field.
struct Tier {
  float bonus = 0.0f;
  void Describe(Fields& f) { f.Field("_bonus", bonus); }
};

// The "record" value in a JSON file is matched with kRecordType to pick this type.
struct KindModel : Record {
  static constexpr std::string_view kRecordType = "KindModel";
  Kind kind = Kind::RED;
  std::vector<Tier> tiers;
  // Written in JSON as the name of another record, which is its file name without the extension:
  // "blue" stands for models/blue.json.
  std::shared_ptr<KindModel> next;
  TemplateRef view;
  void Describe(Fields& f) override {
    // The names stand in the order of the enumerators, so adding or moving a Kind means changing
    // this list in the same way.
    f.Field("_kind", kind, {"RED", "BLUE"});
    f.Field("_tiers", tiers);
    f.Field("_next", next);
    f.Field("_view", view);
  }
  void Validate(Fields& f) override {
    // A file that leaves out _tiers reads without a fault and keeps the empty default, so this
    // check is what catches it.
    if (tiers.empty()) f.Fault("_tiers", "needs at least one tier");
  }
};

struct Marker : Component {};

// Covers the reference fields: a component on another object, an object itself, and a shared
// record. Awake and Validate both look at the references, which pins down that they are resolved
// before either one runs.
struct Holder : Component {
  Ref<Marker> target;
  Ref<GameObject> sibling;
  glm::vec4 color{0.0f};
  std::shared_ptr<KindModel> model;
  bool awoke = false;
  void Describe(Fields& f) override {
    f.Field("_target", target);
    f.Field("_sibling", sibling);
    f.Field("_color", color);
    f.Field("_model", model);
  }
  void Awake() override { awoke = target && sibling; }  // references are set before Awake
  void Validate(Fields& f) override {
    if (!target) f.Fault("_target", "needs a target");  // resolved before the check
  }
};

class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs side by side from sharing a folder.
    root = std::filesystem::temp_directory_path() /
           ("content_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that ended before TearDown may have left a folder of the same name, whose files would
    // be loaded along with the new ones.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "content" / "models");
    content.RegisterRecord<KindModel>();
    content.Components().Register<Marker>("Marker");
    content.Components().Register<Holder>("Holder");
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  // Opening a stream does not create folders, so the target folder has to exist; SetUp makes only
  // content and content/models.
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(root / "content" / relative) << text;
  }

  std::filesystem::path root;
  Content content;
  ContentErrors errors;
};

TEST_F(ContentTest, LoadsRecordsAndBuildsTemplatesWithReferences) {
  Write(
      "models/red.json",
      R"({"record": "KindModel", "_kind": "RED", "_tiers": [{"_bonus": 1.5}], "_next": "blue", "_view": "PFB_Thing"})");
  Write("models/blue.json",
        R"({"record": "KindModel", "_kind": "BLUE", "_tiers": [{"_bonus": 2}]})");
  // Reference paths start at the object that holds the component. "Mark/../Other" goes down to
  // Mark, back up to the root and down to its sibling Other.
  Write("PFB_Thing.json", R"({"object": {"position": [1, 2, 3], "components": [
      {"type": "Holder", "_target": "Mark", "_sibling": "Mark/../Other", "_color": "#FF8000", "_model": "red"}],
      "children": [{"name": "Mark", "components": [{"type": "Marker"}]}, {"name": "Other"}]}})");

  ASSERT_TRUE(content.Load(root / "content", errors)) << errors.Format();
  auto red = content.Find<KindModel>("red");
  ASSERT_NE(red, nullptr);
  // Comparing pointers shows that the link shares the one loaded record instead of holding a copy.
  EXPECT_EQ(red->next, content.Find<KindModel>("blue"));
  EXPECT_FLOAT_EQ(red->tiers.at(0).bonus, 1.5f);
  EXPECT_EQ(content.Find<KindModel>("blue")->kind, Kind::BLUE);

  Scene scene;
  // The scene gets only a pointer; content is a fixture member and so outlives this local scene.
  scene.Context().content = &content;
  GameObject& thing = scene.Instantiate(red->view);
  const Holder* holder = thing.GetComponent<Holder>();
  ASSERT_NE(holder, nullptr);
  EXPECT_TRUE(holder->awoke);
  EXPECT_EQ(holder->target.Get(),
            thing.GetTransform().Find("Mark")->GetGameObject().GetComponent<Marker>());
  EXPECT_EQ(holder->sibling->Name(), "Other");
  // The middle pair of #FF8000 is hex 80, which is 128, so green is 128 / 255, about 0.502.
  EXPECT_FLOAT_EQ(holder->color.y, 128.0f / 255.0f);
  EXPECT_EQ(holder->model, red);
  EXPECT_FLOAT_EQ(thing.GetTransform().Position().z, 3.0f);
  // The template gives its root object no name, so the root takes the file's name.
  EXPECT_EQ(thing.Name(), "PFB_Thing");
}

TEST_F(ContentTest, NamesEveryFaultWithFilePathAndRule) {
  // Four faults in one file, all expected below, so reading has to go on after the first: an enum
  // name that is not listed, a text where a number belongs, a link to no record, and a key that no
  // field claims.
  Write(
      "models/bad.json",
      R"({"record": "KindModel", "_kind": "GREEN", "_tiers": [{"_bonus": "x"}], "_next": "nope", "_typo": 1})");
  Write("models/empty.json", R"({"record": "KindModel"})");
  Write("PFB_Broken.json",
        R"({"object": {"components": [{"type": "Holder", "_target": "Missing"}, {"type": "Nope"}],
      "children": [{"name": "Plain"}]}})");
  // The path finds an object here, but that object carries no Marker. This has to read differently
  // from a path that leads nowhere.
  Write(
      "PFB_WrongKind.json",
      R"({"object": {"components": [{"type": "Holder", "_target": "Plain"}], "children": [{"name": "Plain"}]}})");
  // Leaving out _target is no reading fault, so this message comes from Holder::Validate. The
  // component sits on a child to check that the reported path includes children[0].
  Write("PFB_Untargeted.json",
        R"({"object": {"children": [{"name": "Child", "components": [{"type": "Holder"}]}]}})");
  Write("notjson.json", "{");

  EXPECT_FALSE(content.Load(root / "content", errors));
  const std::string text = errors.Format();
  // Each message is searched for on its own, so the order of the faults and further faults do not
  // matter.
  for (const char* expected : {
           "content/models/bad.json: _kind: unknown value \"GREEN\" (one of RED, BLUE)",
           "content/models/bad.json: _tiers[0]._bonus: expected a number",
           "content/models/bad.json: _next: unknown KindModel \"nope\"",
           "content/models/bad.json: _typo: unknown field",
           "content/models/empty.json: _tiers: needs at least one tier",
           "content/PFB_Broken.json: object.components[0]._target: no object at \"Missing\" from "
           "PFB_Broken",
           "content/PFB_Broken.json: object.components[1].type: unknown component type \"Nope\"",
           "content/PFB_WrongKind.json: object.components[0]._target: object \"Plain\" has no "
           "component of the field's type",
           "content/PFB_Untargeted.json: object.children[0].components[0]._target: needs a target",
           "content/notjson.json: not valid JSON",
       }) {
    EXPECT_NE(text.find(expected), std::string::npos) << "missing: " << expected << "\nall:\n"
                                                      << text;
  }
}

}  // namespace
}  // namespace engine
