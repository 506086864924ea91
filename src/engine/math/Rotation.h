#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The rotation conventions the authored data assumes. Everything that turns Euler angles into
// rotations, faces a direction or turns gradually goes through here, so one convention holds.
namespace engine {

// Euler angles in degrees, applied about z first, then x, then y: q = qy * qx * qz.
[[nodiscard]] glm::quat EulerRotation(const glm::vec3& degrees);
// The inverse of EulerRotation; each angle in [0, 360).
[[nodiscard]] glm::vec3 EulerAngles(const glm::quat& rotation);

// The rotation whose local +z points along `forward` and whose local +y lies as close to `up`
// as it can. A zero forward gives the identity; a forward along `up` turns the shortest way.
[[nodiscard]] glm::quat LookRotation(const glm::vec3& forward,
                                     const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));

// Angle in degrees between two rotations: 2 acos(min(|dot|, 1)), taken as 0 when the rotations
// are within 1e-6 of each other in that dot product.
[[nodiscard]] float AngleBetween(const glm::quat& a, const glm::quat& b);

// Spherical interpolation along the shorter arc; t is clamped to [0, 1], whose ends are exact.
[[nodiscard]] glm::quat Slerp(const glm::quat& from, const glm::quat& to, float t);

// Turns `from` towards `to` by at most `maxDegrees`; reaches `to` at once when they coincide.
[[nodiscard]] glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);

// Vector equality used across the game: squared difference below 1e-10.
[[nodiscard]] bool ApproximatelyEqual(const glm::vec3& a, const glm::vec3& b);

}  // namespace engine
