#include "engine/render/SceneRenderer.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kAmbient = 0.5f;
// Faces seen edge-on cover nothing; rounding must not let them through.
constexpr float kEdgeOn = 1e-4f;

// The camera's world-to-screen mapping is affine (orthographic), so four of its points give
// the whole matrix: screen x, y (y up) and depth along the view.
glm::mat4 WorldToScreen(const Camera& camera) {
  const glm::vec3 origin = camera.WorldToScreenPoint(glm::vec3(0.0f));
  glm::mat4 m(1.0f);
  m[0] = glm::vec4(camera.WorldToScreenPoint({1, 0, 0}) - origin, 0.0f);
  m[1] = glm::vec4(camera.WorldToScreenPoint({0, 1, 0}) - origin, 0.0f);
  m[2] = glm::vec4(camera.WorldToScreenPoint({0, 0, 1}) - origin, 0.0f);
  m[3] = glm::vec4(origin, 1.0f);
  return m;
}

}  // namespace

float SceneRenderer::Shade(const glm::vec3& normal) const {
  return kAmbient + (1.0f - kAmbient) * std::max(0.0f, -glm::dot(normal, _lightDirection));
}

void SceneRenderer::Render(const Scene& scene, const Camera* camera, glm::vec2 screenSize, DrawList& list) {
  list.Clear();
  list.SetBackground(_background);
  if (camera != nullptr) {
    std::vector<MeshRenderer*> renderers;
    for (const Transform* root : scene.Roots()) root->GetGameObject().GetComponentsInChildren(renderers);

    const glm::mat4 worldToScreen = WorldToScreen(*camera);
    // Toward the viewer in world space: faces pointing away from it are hidden.
    const glm::vec3 towardViewer = -camera->GetTransform().Forward();
    _projected.clear();
    _order.clear();
    for (const MeshRenderer* renderer : renderers) {
      if (!renderer->Visible() || !renderer->IsActiveAndEnabled() || renderer->GetColor().w <= 0.0f) continue;
      const glm::mat4 toWorld = renderer->PrimitiveToWorld();
      const glm::mat4 toScreen = worldToScreen * toWorld;
      // Normals go through the inverse transpose so non-uniform scales keep them right.
      const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(toWorld)));
      const Color& color = renderer->GetColor();
      for (const MeshTriangle& t : MeshLibrary::Get(renderer->Primitive()).triangles) {
        const glm::vec3 normal = glm::normalize(normalToWorld * t.normal);
        if (glm::dot(normal, towardViewer) <= kEdgeOn) continue;
        const float shade = Shade(normal);
        const Color shaded{color.x * shade, color.y * shade, color.z * shade, color.w};
        const glm::vec4 corners[3] = {toScreen * glm::vec4(t.a, 1.0f), toScreen * glm::vec4(t.b, 1.0f),
                                      toScreen * glm::vec4(t.c, 1.0f)};
        _order.push_back({renderer->SortingOrder(), (corners[0].z + corners[1].z + corners[2].z) / 3.0f,
                          static_cast<std::uint32_t>(_projected.size())});
        for (const glm::vec4& c : corners) _projected.push_back({{c.x, screenSize.y - c.y}, shaded});
      }
    }
    // Lower sorting orders first, then farthest first; ties keep scene order so a frame always
    // looks the same.
    std::stable_sort(_order.begin(), _order.end(), [](const SortedTriangle& a, const SortedTriangle& b) {
      return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.depth > b.depth;
    });
    for (const SortedTriangle& t : _order) {
      list.AddTriangle(_projected[t.first], _projected[t.first + 1], _projected[t.first + 2]);
    }
  }
  for (const Overlay& overlay : _overlays) overlay(list, screenSize);
}

}  // namespace engine
