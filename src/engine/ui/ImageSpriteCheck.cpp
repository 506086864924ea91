/*
 * Checks the sprite names used in object templates against the files in the sprites folder. The
 * folder is listed once into a set, then each template's JSON tree is walked and every unknown
 * name is reported with its file and path. Component types are recognised as images by creating
 * one and casting it, with the answer cached per type for the whole check.
 */
#include "engine/ui/ImageSpriteCheck.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/content/Content.h"
#include "engine/ui/Image.h"

namespace engine::ui {

namespace {

// The names are file names without the extension, so "coin.json" gives "coin"; subfolders are not
// entered. With the error code a folder that can't be opened gives an empty set instead of an
// exception, and every sprite named in a template is then reported.
std::set<std::string, std::less<>> SpriteNames(const std::filesystem::path& folder) {
  std::set<std::string, std::less<>> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".json") names.insert(entry.path().stem().string());
  }
  return names;
}

// Whether a registered component type is an Image (or one of its kinds).
class ImageTypes {
 public:
  explicit ImageTypes(const ComponentRegistry& registry) : _registry(registry) {}
  bool IsImage(const std::string& type) {
    auto it = _known.find(type);
    if (it == _known.end()) {
      // The cast needs a real object, which is dropped at once; it also accepts classes derived
      // from Image.
      const auto made = _registry.Create(type);
      it = _known.emplace(type, dynamic_cast<const Image*>(made.get()) != nullptr).first;
    }
    return it->second;
  }

 private:
  const ComponentRegistry& _registry;
  std::map<std::string, bool, std::less<>> _known;
};

void CheckNode(const nlohmann::json& node, const std::string& file, const std::string& path,
               const std::set<std::string, std::less<>>& sprites, ImageTypes& images,
               ContentErrors& errors) {
  // Nodes of an unexpected shape are passed over here and below; only sprite names are reported.
  if (!node.is_object()) return;
  if (const auto components = node.find("components");
      components != node.end() && components->is_array()) {
    for (std::size_t i = 0; i < components->size(); ++i) {
      const nlohmann::json& component = (*components)[i];
      if (!component.is_object() || !images.IsImage(component.value("type", ""))) continue;
      const auto sprite = component.find("_sprite");
      if (sprite == component.end() || !sprite->is_string()) continue;
      const std::string& name = sprite->get_ref<const std::string&>();
      // An empty name is valid: it means a plain colour rectangle.
      if (!name.empty() && !sprites.contains(name)) {
        errors.Error(file, path + ".components[" + std::to_string(i) + "]._sprite",
                     "unknown sprite \"" + name + "\"");
      }
    }
  }
  if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
    for (std::size_t i = 0; i < children->size(); ++i) {
      // The path grows with the depth, giving for example
      // "object.children[2].components[0]._sprite".
      CheckNode((*children)[i], file, path + ".children[" + std::to_string(i) + "]", sprites,
                images, errors);
    }
  }
}

}  // namespace

void CheckImageSprites(const Content& content, ContentErrors& errors) {
  const auto sprites = SpriteNames(content.Folder() / "sprites");
  ImageTypes images(content.Components());
  for (const auto& [name, objectTemplate] : content.Templates()) {
    CheckNode(objectTemplate.root, objectTemplate.file, "object", sprites, images, errors);
  }
}

// Looks at the disk on every call, unlike the check above, which works from one listing.
bool HasSprite(const Content& content, const std::string& name) {
  return std::filesystem::is_regular_file(content.Folder() / "sprites" / (name + ".json"));
}

}  // namespace engine::ui
