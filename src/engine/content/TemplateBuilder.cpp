/*
 * Turns a template's JSON into scene objects in one walk down the tree, followed by two passes
 * over lists gathered on the way. BuildNode makes the object of a node, lays the node's own fields
 * over it and recurses into the children; a node that names a template goes back through BuildNode
 * with that template's root. AttachComponent fills _deferred and _authored, which
 * ResolveReferences and ValidateComponents then work through and empty. Authoring faults are
 * recorded in ContentErrors while the build goes on, and Scene::Instantiate throws them together
 * at the end.
 */
#include "engine/content/TemplateBuilder.h"

#include <map>
#include <stdexcept>

#include "engine/content/Content.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Counts templates inside templates, not children: depths 0 to 31 still expand a template, and
// depth 32 records a fault instead.
constexpr int kMaxNesting = 32;  // a template that contains itself would never end

// An absent key counts as success and leaves out alone, so the caller's starting value stands.
// False means the key is there but is not a list of exactly three numbers.
bool ReadVec3(const nlohmann::json& node, const char* key, glm::vec3& out) {
  const auto it = node.find(key);
  if (it == node.end()) return true;
  if (!it->is_array() || it->size() != 3) return false;
  for (std::size_t i = 0; i < 3; ++i) {
    if (!(*it)[i].is_number()) return false;
    out[static_cast<int>(i)] = (*it)[i].get<float>();
  }
  return true;
}

}  // namespace

TemplateBuilder::TemplateBuilder(Scene& scene, const Content& content, ContentErrors& errors)
    : _scene(scene), _content(content), _errors(errors) {}

GameObject& TemplateBuilder::Build(const Template& objectTemplate, Transform* parent, bool awake) {
  GameObject& root =
      BuildNode(objectTemplate.root, objectTemplate.file, "object", objectTemplate.name, parent, 0);
  // Waits for the whole tree, because a reference may point to an object built later than its
  // holder.
  ResolveReferences();
  ValidateComponents();
  if (awake) _scene.AwakeTree(root);
  return root;
}

GameObject& TemplateBuilder::BuildNode(const nlohmann::json& node, const std::string& file,
                                       const std::string& path, const std::string& defaultName,
                                       Transform* parent, int depth) {
  if (!node.is_object()) {
    _errors.Error(file, path, "expected an object");
    // The caller needs an object to refer to even after a fault, so a bare one stands in and the
    // remaining nodes are still checked.
    return _scene.CreateObject(defaultName, parent);
  }
  // This must come first: when the node names a template, the object arrives complete with that
  // template's fields, components and children. The steps below then override its placement and
  // flags, and add further components and children.
  GameObject& object = CreateNodeObject(node, file, path, defaultName, parent, depth);
  ReadTransform(node, file, path, object.GetTransform());
  ReadObjectFlags(node, file, path, object);
  AttachComponents(node, file, path, object);
  BuildChildren(node, file, path, object.GetTransform(), depth);
  ReportUnknownNodeKeys(node, file, path);
  return object;
}

GameObject& TemplateBuilder::CreateNodeObject(const nlohmann::json& node, const std::string& file,
                                              const std::string& path,
                                              const std::string& defaultName, Transform* parent,
                                              int depth) {
  const auto nameIt = node.find("name");
  std::string name =
      nameIt != node.end() && nameIt->is_string() ? nameIt->get<std::string>() : defaultName;
  const auto templateIt = node.find("template");
  if (templateIt != node.end()) {
    // A value that is not a string takes the same way out as an unknown name; dump() can print
    // either in the message.
    const Template* inner =
        templateIt->is_string() ? _content.FindTemplate(templateIt->get<std::string>()) : nullptr;
    if (inner == nullptr) {
      _errors.Error(file, path + ".template", "unknown template " + templateIt->dump());
    } else if (depth >= kMaxNesting) {
      _errors.Error(file, path + ".template", "templates nest too deep (does one contain itself?)");
    } else {
      // The inner template brings its own file and starts again at "object", so faults inside it
      // point to where they were authored and not to this node.
      GameObject& object =
          BuildNode(inner->root, inner->file, "object", inner->name, parent, depth + 1);
      // Without a "name" key, name holds the caller's default, such as "Object", which would
      // overwrite the name the inner template gave.
      if (nameIt != node.end()) object.SetName(name);
      return object;
    }
  }
  // Also reached after either template fault above, so the build can go on with a plain object.
  return _scene.CreateObject(name, parent);
}

void TemplateBuilder::ReadTransform(const nlohmann::json& node, const std::string& file,
                                    const std::string& path, Transform& t) {
  // Starts from the current values, which an inner template may have set, so an absent key keeps
  // them.
  glm::vec3 position = t.LocalPosition();
  glm::vec3 euler{0.0f};
  glm::vec3 scale = t.LocalScale();
  if (!ReadVec3(node, "position", position))
    _errors.Error(file, path + ".position", "expected a list of 3 numbers");
  if (!ReadVec3(node, "scale", scale))
    _errors.Error(file, path + ".scale", "expected a list of 3 numbers");
  if (!ReadVec3(node, "rotation", euler))
    _errors.Error(file, path + ".rotation", "expected a list of 3 numbers");
  t.SetLocalPosition(position);
  t.SetLocalScale(scale);
  // Unlike the other two, euler starts at zero and not at the current rotation. Setting it without
  // the key would undo the rotation of an inner template, say 90 degrees about y.
  if (node.contains("rotation")) t.SetLocalRotation(EulerRotation(euler));
}

void TemplateBuilder::ReadObjectFlags(const nlohmann::json& node, const std::string& file,
                                      const std::string& path, GameObject& object) {
  if (const auto it = node.find("active"); it != node.end()) {
    if (it->is_boolean()) {
      object.SetActive(it->get<bool>());
    } else {
      _errors.Error(file, path + ".active", "expected true or false");
    }
  }
  if (const auto it = node.find("layer"); it != node.end()) {
    // A number written with a fraction part is refused, even 1.0.
    if (it->is_number_integer()) {
      object.SetLayer(it->get<int>());
    } else {
      _errors.Error(file, path + ".layer", "expected a whole number");
    }
  }
  if (const auto it = node.find("tag"); it != node.end() && it->is_string())
    object.SetTag(it->get<std::string>());
}

void TemplateBuilder::AttachComponents(const nlohmann::json& node, const std::string& file,
                                       const std::string& path, GameObject& object) {
  const auto it = node.find("components");
  if (it == node.end()) return;
  if (!it->is_array()) {
    _errors.Error(file, path + ".components", "expected a list");
    return;
  }
  for (std::size_t i = 0; i < it->size(); ++i) {
    AttachComponent((*it)[i], file, path + ".components[" + std::to_string(i) + "]", object);
  }
}

void TemplateBuilder::AttachComponent(const nlohmann::json& c, const std::string& file,
                                      const std::string& cpath, GameObject& object) {
  // find gives end() on a value that is not an object, so it may run ahead of the is_object test.
  const auto typeIt = c.find("type");
  if (!c.is_object() || typeIt == c.end() || !typeIt->is_string()) {
    _errors.Error(file, cpath, "a component needs a \"type\"");
    return;
  }
  std::unique_ptr<Component> component = _content.Components().Create(typeIt->get<std::string>());
  if (component == nullptr) {
    _errors.Error(file, cpath + ".type", "unknown component type " + typeIt->dump());
    return;
  }
  Component& attached = object.Attach(std::move(component), true);
  std::vector<JsonFieldReader::DeferredObject> references;
  JsonFieldReader reader(c, file, cpath, &_content, _errors, &references);
  attached.Describe(reader);
  // "type" was read above and not through the reader, so it has to be named here as known.
  reader.ReportUnknownKeys({"type"});
  // The holder is kept with each reference because the path is searched from its transform.
  for (auto& reference : references) _deferred.push_back({&object, file, std::move(reference)});
  // Keeps a pointer into the template's JSON, not a copy, so the template must stay in place until
  // ValidateComponents has run.
  _authored.push_back({&attached, &c, file, cpath});
}

void TemplateBuilder::BuildChildren(const nlohmann::json& node, const std::string& file,
                                    const std::string& path, Transform& parent, int depth) {
  const auto it = node.find("children");
  if (it == node.end()) return;
  if (!it->is_array()) {
    _errors.Error(file, path + ".children", "expected a list");
    return;
  }
  // Paths find the first child of a name: a second one could never be named by a reference.
  std::map<std::string, std::size_t, std::less<>> named;
  for (std::size_t i = 0; i < it->size(); ++i) {
    const std::string childPath = path + ".children[" + std::to_string(i) + "]";
    const nlohmann::json& child = (*it)[i];
    if (child.is_object() && child.contains("name") && child["name"].is_string()) {
      // emplace leaves an existing entry as it was, so first->second stays the index of the first
      // holder: for the names A, B, A the third child is reported against children[0].
      const auto [first, added] = named.emplace(child["name"].get<std::string>(), i);
      if (!added) {
        _errors.Error(file, childPath + ".name",
                      "a second child named \"" + first->first + "\" (the first is children[" +
                          std::to_string(first->second) + "])");
      }
    }
    // A repeated name is still built, so faults further down are found too. The depth is passed on
    // unchanged, as children do not count as template nesting.
    BuildNode(child, file, childPath, "Object", &parent, depth);
  }
}

void TemplateBuilder::ReportUnknownNodeKeys(const nlohmann::json& node, const std::string& file,
                                            const std::string& path) {
  // Has to list each key the other steps read: a key handled there but left out here would be
  // reported as unknown.
  static const char* const kKnown[] = {"name",   "template", "position", "rotation",   "scale",
                                       "active", "layer",    "tag",      "components", "children"};
  for (const auto& [key, value] : node.items()) {
    bool known = false;
    for (const char* k : kKnown) known = known || key == k;
    if (!known) _errors.Error(file, path + "." + key, "unknown key");
  }
}

void TemplateBuilder::ResolveReferences() {
  for (Deferred& d : _deferred) {
    Transform* target = d.holder->GetTransform().Find(d.reference.path);
    if (target == nullptr) {
      _errors.Error(d.file, d.reference.faultPath,
                    "no object at \"" + d.reference.path + "\" from " + d.holder->Name());
      continue;
    }
    // bind receives the object and answers false when it has no component of the type the field
    // wants.
    if (!d.reference.bind(&target->GetGameObject())) {
      _errors.Error(d.file, d.reference.faultPath,
                    "object \"" + d.reference.path + "\" has no component of the field's type");
    }
  }
  _deferred.clear();
}

void TemplateBuilder::ValidateComponents() {
  for (const Authored& a : _authored) {
    // A new reader over the same JSON and path lets Validate name its faults like the field
    // reading did. It gets no list for references, since they are already resolved.
    JsonFieldReader reader(*a.json, a.file, a.path, &_content, _errors, nullptr);
    a.component->Validate(reader);
  }
  _authored.clear();
}

GameObject& Scene::Instantiate(const Template& objectTemplate, Transform* parent) {
  // Content is needed to look up inner templates and to create components by type name.
  if (_context.content == nullptr)
    throw std::runtime_error("no content to instantiate " + objectTemplate.name);
  ContentErrors errors;
  TemplateBuilder builder(*this, *_context.content, errors);
  GameObject& root = builder.Build(objectTemplate, parent, true);
  if (errors.HasErrors()) throw std::runtime_error(errors.Format());
  return root;
}

GameObject& Scene::Instantiate(const TemplateRef& objectTemplate, Transform* parent) {
  // The target is a pointer that may be unset; the name is still there for the message.
  if (objectTemplate.target == nullptr)
    throw std::runtime_error("template \"" + objectTemplate.name + "\" is not loaded");
  return Instantiate(*objectTemplate.target, parent);
}

}  // namespace engine
