#pragma once

#include <functional>

namespace engine {

class Content;
class GameObject;
struct Template;

// Builds every loaded template once in a scratch scene and hands its root to `visit`, for
// content checks that need a template's objects and components as they are made. A template
// that fails to build is skipped: the loader has named its faults already.
void ForEachTemplateInstance(const Content& content,
                             const std::function<void(const Template&, GameObject&)>& visit);

}  // namespace engine
