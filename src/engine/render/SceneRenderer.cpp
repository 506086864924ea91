#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/camera/Camera.h"
#include "engine/particles/ParticleEmitter.h"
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

// Depth as sort-key bits: larger depths (farther) give smaller keys.
std::uint64_t FartherFirst(float depth) {
  std::uint32_t bits = std::bit_cast<std::uint32_t>(depth);
  bits ^= (bits & 0x80000000u) != 0 ? 0xffffffffu : 0x80000000u;  // now ordered like the floats
  return ~bits;
}

// A radix sort by key, least significant byte first: stable, and a few passes over a frame's
// triangles instead of a comparison sort's many. Bytes that are equal in every key (the layer
// bytes, mostly) are skipped.
template <class T>
void SortStable(std::vector<T>& items, std::vector<T>& buffer) {
  buffer.resize(items.size());
  for (int shift = 0; shift < 64; shift += 8) {
    std::array<std::size_t, 257> offsets{};
    for (const T& item : items) ++offsets[((item.key >> shift) & 0xffu) + 1];
    if (std::find(offsets.begin() + 1, offsets.end(), items.size()) != offsets.end()) continue;
    for (std::size_t i = 1; i < offsets.size(); ++i) offsets[i] += offsets[i - 1];
    for (const T& item : items) buffer[offsets[(item.key >> shift) & 0xffu]++] = item;
    items.swap(buffer);
  }
}

// Sorting order 0 in the top half of a key.
constexpr std::uint64_t kDefaultLayer = std::uint64_t{0x80000000u} << 32;

}  // namespace

float SceneRenderer::Shade(const glm::vec3& normal) const {
  return kAmbient + (1.0f - kAmbient) * std::max(0.0f, -glm::dot(normal, _lightDirection));
}

void SceneRenderer::Render(const Scene& scene, const Camera* camera, glm::vec2 screenSize, DrawList& list) {
  list.Clear();
  list.SetBackground(_background);
  if (camera != nullptr) {
    _renderers.clear();
    for (const Transform* root : scene.Roots()) root->GetGameObject().GetComponentsInChildren(_renderers);

    const glm::mat4 worldToScreen = WorldToScreen(*camera);
    // Toward the viewer in world space: faces pointing away from it are hidden.
    const glm::vec3 towardViewer = -camera->GetTransform().Forward();
    _projected.clear();
    _order.clear();
    for (const MeshRenderer* renderer : _renderers) {
      if (!renderer->Visible() || !renderer->IsActiveAndEnabled() || renderer->GetColor().w <= 0.0f) continue;
      const Mesh& mesh = MeshLibrary::Get(renderer->Primitive());
      const glm::mat4 toWorld = renderer->PrimitiveToWorld();
      const glm::mat4 toScreen = worldToScreen * toWorld;
      _corners.resize(mesh.positions.size());
      for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const glm::vec4 c = toScreen * glm::vec4(mesh.positions[i], 1.0f);
        _corners[i] = {c.x, screenSize.y - c.y, c.z};
      }
      // Normals go through the inverse transpose so non-uniform scales keep them right.
      const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(toWorld)));
      const Color& color = renderer->GetColor();
      const std::uint64_t layer = static_cast<std::uint64_t>(static_cast<std::uint32_t>(renderer->SortingOrder()) ^ 0x80000000u) << 32;
      for (const MeshFace& face : mesh.faces) {
        const glm::vec3 scaledNormal = normalToWorld * face.normal;
        const float length = glm::length(scaledNormal);
        if (glm::dot(scaledNormal, towardViewer) <= kEdgeOn * length) continue;
        const float shade = Shade(scaledNormal / length);
        const Color shaded{color.x * shade, color.y * shade, color.z * shade, color.w};
        const glm::vec3& a = _corners[face.a];
        const glm::vec3& b = _corners[face.b];
        const glm::vec3& c = _corners[face.c];
        _order.push_back({layer | FartherFirst((a.z + b.z + c.z) / 3.0f), static_cast<std::uint32_t>(_projected.size())});
        _projected.push_back({{a.x, a.y}, {b.x, b.y}, {c.x, c.y}, shaded});
      }
    }
    AddParticles(scene, *camera, worldToScreen, screenSize);
    // Lower sorting orders first, then farthest first; ties keep scene order so a frame always
    // looks the same.
    SortStable(_order, _sortBuffer);
    const std::span<DrawVertex> out = list.AddTriangles(_order.size());
    for (size_t i = 0; i < _order.size(); ++i) {
      const ProjectedTriangle& t = _projected[_order[i].index];
      out[i * 3] = {t.a, t.color};
      out[i * 3 + 1] = {t.b, t.color};
      out[i * 3 + 2] = {t.c, t.color};
    }
  }
  for (const Overlay& overlay : _overlays) overlay(list, screenSize);
}

void SceneRenderer::AddParticles(const Scene& scene, const Camera& camera, const glm::mat4& worldToScreen,
                                 glm::vec2 screenSize) {
  std::vector<ParticleEmitter*> emitters;
  for (const Transform* root : scene.Roots()) root->GetGameObject().GetComponentsInChildren(emitters);
  const float pixelsPerUnit = glm::length(glm::vec2(worldToScreen * glm::vec4(camera.GetTransform().Right(), 0.0f)));
  for (const ParticleEmitter* emitter : emitters) {
    if (!emitter->IsActiveAndEnabled()) continue;
    for (const Particle& particle : emitter->Particles()) {
      if (particle.color.w <= 0.0f || particle.size <= 0.0f) continue;
      const glm::vec4 centre = worldToScreen * glm::vec4(particle.position, 1.0f);
      const glm::vec2 c{centre.x, screenSize.y - centre.y};
      const float half = particle.size * pixelsPerUnit * 0.5f;
      // A square facing the camera, as two triangles at the particle's depth.
      const glm::vec2 topLeft = c - half, bottomRight = c + half;
      const glm::vec2 topRight{bottomRight.x, topLeft.y}, bottomLeft{topLeft.x, bottomRight.y};
      const std::uint64_t key = kDefaultLayer | FartherFirst(centre.z);
      _order.push_back({key, static_cast<std::uint32_t>(_projected.size())});
      _projected.push_back({topLeft, topRight, bottomRight, particle.color});
      _order.push_back({key, static_cast<std::uint32_t>(_projected.size())});
      _projected.push_back({topLeft, bottomRight, bottomLeft, particle.color});
    }
  }
}

}  // namespace engine
