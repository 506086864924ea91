#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// An authored object tree, kept as its JSON and built anew by every Scene::Instantiate.
//
// File layout: {"object": NODE} where NODE is
//   {"name": "...", "active": true, "layer": 0, "tag": "",
//    "position": [x, y, z], "rotation": [ex, ey, ez] (Euler degrees), "scale": [x, y, z],
//    "components": [{"type": "UnitView", "_field": value, ...}, ...],
//    "children": [NODE, ...]}
// A child may instead be {"template": "OtherTemplate", ...}: a copy of that template, with
// the given name, active flag and placement.
struct Template {
  std::string name;  // the file name without its extension
  std::string file;  // for messages
  nlohmann::json root;
};

}  // namespace engine
