#pragma once

#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/EngineComponents.h"
#include "support/TempFolder.h"

// Content made of the given files (name, JSON text) with the engine's component types, and
// with those `registerMore` adds.
class EngineContent {
 public:
  EngineContent(std::initializer_list<std::pair<std::string, std::string>> files)
      : EngineContent(std::vector(files), {}) {}
  EngineContent(const std::vector<std::pair<std::string, std::string>>& files,
                const std::function<void(engine::Content&)>& registerMore) {
    engine::RegisterEngineComponents(content.Components());
    if (registerMore) registerMore(content);
    for (const auto& [name, text] : files) std::ofstream(_folder.Path() / name) << text;
    loaded = content.Load(_folder.Path(), errors);
  }

  engine::Content content;
  engine::ContentErrors errors;
  bool loaded = false;

 private:
  TempFolder _folder;
};
