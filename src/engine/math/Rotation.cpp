#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

namespace engine {
namespace {

constexpr float kSameRotationDot = 1.0f - 1e-6f;

float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // fmod of a tiny negative angle can round up to exactly 360.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

glm::quat EulerRotation(const glm::vec3& degrees) {
  const glm::quat qx = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1.0f, 0.0f, 0.0f));
  const glm::quat qy = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0.0f, 1.0f, 0.0f));
  const glm::quat qz = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0.0f, 0.0f, 1.0f));
  return qy * qx * qz;
}

glm::vec3 EulerAngles(const glm::quat& rotation) {
  // With R = Ry Rx Rz the middle row is (cx sz, cx cz, -sx); glm matrices are m[column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  if (std::abs(sinX) < 0.9999995f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: z and y turn about the same axis, so put it all on y.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  const float length = glm::length(forward);
  if (length < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 z = forward / length;
  const glm::vec3 side = glm::cross(up, z);
  const float sideLength = glm::length(side);
  if (sideLength < 1e-6f) return glm::rotation(glm::vec3(0.0f, 0.0f, 1.0f), z);
  const glm::vec3 x = side / sideLength;
  const glm::vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float AngleBetween(const glm::quat& a, const glm::quat& b) {
  const float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
  if (dot > kSameRotationDot) return 0.0f;
  return glm::degrees(2.0f * std::acos(dot));
}

glm::quat Slerp(const glm::quat& from, const glm::quat& to, float t) {
  // The ends are exact, so a finished turn lands precisely on its target.
  if (t <= 0.0f) return from;
  if (t >= 1.0f) return to;
  glm::quat target = to;
  float cosTheta = glm::dot(from, to);
  if (cosTheta < 0.0f) {
    target = -to;
    cosTheta = -cosTheta;
  }
  if (cosTheta > kSameRotationDot) {
    // Nearly equal: the sine below would divide by almost zero.
    return glm::normalize(from * (1.0f - t) + target * t);
  }
  const float theta = std::acos(cosTheta);
  const float sinTheta = std::sin(theta);
  const float wFrom = std::sin((1.0f - t) * theta) / sinTheta;
  const float wTo = std::sin(t * theta) / sinTheta;
  return glm::normalize(from * wFrom + target * wTo);
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  if (angle == 0.0f) return to;
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

bool ApproximatelyEqual(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

}  // namespace engine
