#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class MeshRenderer;
class Scene;

// Draws the 3D part of a frame: every visible MeshRenderer on an active object, projected
// through the camera (orthographic), flat-shaded by one directional light, faces turned away
// from the camera left out; then whatever the overlay hooks add (the UI), in the order they
// were added, on top.
//
// Painter's order, within each MeshRenderer sorting order: first the floor (triangles wholly
// at or below height 0.02: ground, tiles, cell highlights), lowest first, since seen from
// above a higher flat layer always covers a lower one; then everything standing on it, back
// to front by triangle depth, particles among them as squares facing the camera. (By depth
// alone a large ground face would cover the tiles and units on its far half.)
class SceneRenderer {
 public:
  // Adds drawing after the scene's meshes. `screenSize` is the logical screen.
  using Overlay = std::function<void(DrawList& list, glm::vec2 screenSize)>;

  // Direction the light travels, in world space; need not be unit length.
  void SetLightDirection(const glm::vec3& direction) { _lightDirection = glm::normalize(direction); }
  void SetBackground(const Color& color) { _background = color; }
  void AddOverlay(Overlay overlay) { _overlays.push_back(std::move(overlay)); }

  // Clears `list` and fills it. No camera: only the background and the overlays.
  void Render(const Scene& scene, const Camera* camera, glm::vec2 screenSize, DrawList& list);

  // The shade a face of `normal` gets from the light (ambient plus diffuse), 0..1.
  [[nodiscard]] float Shade(const glm::vec3& normal) const;

 private:
  void AddParticles(const Scene& scene, const Camera& camera, const glm::mat4& worldToScreen, glm::vec2 screenSize);

  struct ProjectedTriangle {
    glm::vec2 a, b, c;  // logical pixels, y down
    Color color;
  };
  struct SortedTriangle {
    std::uint64_t key;    // sorting order, then depth
    std::uint32_t index;  // into _projected
  };

  glm::vec3 _lightDirection = glm::normalize(glm::vec3(0.4f, -1.0f, 0.6f));
  Color _background{0.16f, 0.2f, 0.3f, 1.0f};
  std::vector<Overlay> _overlays;
  // Reused every frame.
  std::vector<MeshRenderer*> _renderers;
  std::vector<glm::vec4> _corners;  // one mesh's corners: screen x, y down, depth; world height
  std::vector<ProjectedTriangle> _projected;
  std::vector<SortedTriangle> _order;
  std::vector<SortedTriangle> _sortBuffer;
};

}  // namespace engine
