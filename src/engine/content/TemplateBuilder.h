#pragma once

#include <string>
#include <vector>

#include "engine/content/ContentErrors.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/Template.h"

namespace engine {

class Content;
class GameObject;
class Scene;
class Transform;

// Builds scene objects from a template: objects first, then authored fields, then the
// object references between them, then each component's Validate, then Awake for all.
class TemplateBuilder {
 public:
  TemplateBuilder(Scene& scene, const Content& content, ContentErrors& errors);

  // Returns the root; with `awake` false the components are left un-awoken (content checks).
  GameObject& Build(const Template& objectTemplate, Transform* parent, bool awake);

 private:
  struct Deferred {
    GameObject* holder;
    std::string file;
    JsonFieldReader::DeferredObject reference;
  };
  struct Authored {
    Component* component;
    const nlohmann::json* json;
    std::string file;
    std::string path;
  };

  GameObject& BuildNode(const nlohmann::json& node, const std::string& file,
                        const std::string& path, const std::string& defaultName, Transform* parent,
                        int depth);
  // The steps of one node, in this order. The object comes from the node's template if it
  // names one (renamed only when the node has a name of its own), else it is a new one.
  GameObject& CreateNodeObject(const nlohmann::json& node, const std::string& file,
                               const std::string& path, const std::string& defaultName,
                               Transform* parent, int depth);
  void ReadTransform(const nlohmann::json& node, const std::string& file, const std::string& path,
                     Transform& t);
  void ReadObjectFlags(const nlohmann::json& node, const std::string& file, const std::string& path,
                       GameObject& object);
  void AttachComponents(const nlohmann::json& node, const std::string& file,
                        const std::string& path, GameObject& object);
  void AttachComponent(const nlohmann::json& c, const std::string& file, const std::string& cpath,
                       GameObject& object);
  void BuildChildren(const nlohmann::json& node, const std::string& file, const std::string& path,
                     Transform& parent, int depth);
  void ReportUnknownNodeKeys(const nlohmann::json& node, const std::string& file,
                             const std::string& path);
  void ResolveReferences();
  void ValidateComponents();

  Scene& _scene;
  const Content& _content;
  ContentErrors& _errors;
  std::vector<Deferred> _deferred;
  std::vector<Authored> _authored;
};

}  // namespace engine
