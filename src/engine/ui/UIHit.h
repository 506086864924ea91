#pragma once

namespace engine {
class GameObject;
}

namespace engine::ui {

class Graphic;

// One raycast target under a screen point.
struct UIHit {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  int layer = 0;  // the object's scene layer
};

}  // namespace engine::ui
