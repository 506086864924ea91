#pragma once

#include "engine/ui/UIElementCollector.h"

namespace engine {
class DrawList;
class Scene;
}  // namespace engine

namespace engine::ui {

// Draws a scene's UI into the frame after what is already there (the 3D part): every visible
// Image and Text in drawing order (see UIElementCollector), with canvas-group opacity and
// the images' fill. Images without a sprite are drawn as coloured geometry.
class UIRenderer {
 public:
  void Draw(Scene& scene, DrawList& frame);

 private:
  UIElementCollector _collector;
};

}  // namespace engine::ui
