/*
 * Checks the rotation helpers mostly by turning known vectors and comparing where they land,
 * because q and -q are the same rotation and one rotation can have several Euler triples. Angles
 * are in degrees, local +z is forward and +y is up. Quaternions are compared directly only where
 * the result must be exact, as when a turn reaches its target.
 */
#include <gtest/gtest.h>

#include "engine/math/Rotation.h"

namespace engine {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Turning `input` by the Euler angles `degrees` must give `expected`.
struct EulerCase {
  glm::vec3 degrees;
  glm::vec3 input;
  glm::vec3 expected;
};

TEST(RotationTest, EulerAnglesTurnAboutZThenXThenY) {
  const EulerCase cases[] = {
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},    // a quarter turn about y faces +x
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // pitching forward looks down
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},    // rolling lifts +x
      {{0, 180, 0}, {0, 0, 1}, {0, 0, -1}},  // the enemies' half turn
      {{90, 90, 0}, {1, 0, 0}, {0, 0, -1}},  // x before y (y first would give +y)
      {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},   // z before x (x first would leave +x)
  };
  for (const EulerCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees.x << "," << c.degrees.y << "," << c.degrees.z);
    ExpectNear(EulerRotation(c.degrees) * c.input, c.expected);
  }
}

TEST(RotationTest, EulerAnglesRoundTrip) {
  // At a pitch of 90 the y and z turns share an axis, so {90, 30, 0} may come back as other angles
  // for the same rotation. The loop therefore compares a turned probe vector, not the angles.
  const glm::vec3 angles[] = {{0, 0, 0}, {10, 20, 30}, {350, 45, 5}, {89, 270, 120}, {90, 30, 0}};
  for (const glm::vec3& a : angles) {
    const glm::vec3 back = EulerAngles(EulerRotation(a));
    const glm::vec3 probe(0.3f, -0.5f, 0.8f);
    ExpectNear(EulerRotation(back) * probe, EulerRotation(a) * probe, 1e-4f);
    EXPECT_GE(back.y, 0.0f);
    EXPECT_LT(back.y, 360.0f);
  }
  ExpectNear(EulerAngles(EulerRotation({10, 20, 30})), {10, 20, 30}, 1e-3f);
}

TEST(RotationTest, LookRotationPointsLocalZAlongForwardKeepingUp) {
  // The lengths differ on purpose: {0, 0, -3} must give the same forward as {0, 0, -1}.
  const glm::vec3 forwards[] = {{1, 0, 0}, {0, 0, -3}, {1, 0, 1}, {-2, 1, 0.5f}};
  for (const glm::vec3& f : forwards) {
    const glm::quat q = LookRotation(f);
    ExpectNear(q * glm::vec3(0, 0, 1), glm::normalize(f));
    // Local x stays horizontal, so local up leans towards world up.
    EXPECT_NEAR((q * glm::vec3(1, 0, 0)).y, 0.0f, 1e-5f);
    EXPECT_GT((q * glm::vec3(0, 1, 0)).y, 0.0f);
  }
  ExpectNear(LookRotation({1, 0, 0}) * glm::vec3(0, 0, 1),
             EulerRotation({0, 90, 0}) * glm::vec3(0, 0, 1));
  const glm::quat identity(1, 0, 0, 0);
  // A zero vector has no direction to normalize; the answer is exactly the identity, not NaN.
  EXPECT_EQ(LookRotation({0, 0, 0}), identity);
  // Straight up is parallel to world up, which leaves no horizontal direction to derive local x
  // from; only forward is checked.
  ExpectNear(LookRotation({0, 2, 0}) * glm::vec3(0, 0, 1), {0, 1, 0});
}

TEST(RotationTest, AngleBetweenIsZeroForEqualAndOppositeQuaternions) {
  const glm::quat a = EulerRotation({0, 30, 0});
  EXPECT_NEAR(AngleBetween(a, EulerRotation({0, 75, 0})), 45.0f, 1e-3f);
  // Exactly zero, so rounding in the dot product must not leak out as a tiny angle or NaN.
  EXPECT_EQ(AngleBetween(a, a), 0.0f);
  EXPECT_EQ(AngleBetween(a, -a), 0.0f);  // the same rotation written the other way
  EXPECT_NEAR(AngleBetween(EulerRotation({0, 0, 0}), EulerRotation({0, 180, 0})), 180.0f, 1e-3f);
}

TEST(RotationTest, RotateTowardsTurnsAtMostTheGivenDegrees) {
  const glm::quat from = EulerRotation({0, 0, 0});
  const glm::quat to = EulerRotation({0, 90, 0});
  // 90 degrees a second over a 0.1 s frame: 9 degrees.
  const glm::quat step = RotateTowards(from, to, 90.0f * 0.1f);
  EXPECT_NEAR(AngleBetween(from, step), 9.0f, 1e-2f);
  EXPECT_NEAR(AngleBetween(step, to), 81.0f, 1e-2f);
  // A limit beyond the 90 degrees left lands on the target itself without overshooting, and a turn
  // between equal rotations must not divide by their zero angle.
  EXPECT_EQ(RotateTowards(from, to, 200.0f), to);
  EXPECT_EQ(RotateTowards(to, to, 0.0f), to);
}

TEST(RotationTest, SlerpTakesTheShorterArcAndClamps) {
  const glm::quat from = EulerRotation({0, 0, 0});
  const glm::quat to = EulerRotation({0, 90, 0});
  // -to is the same quarter turn, but its dot product with `from` is negative. Blended without
  // flipping the sign, halfway would be -135 degrees instead of 45.
  ExpectNear(Slerp(from, -to, 0.5f) * glm::vec3(0, 0, 1),
             EulerRotation({0, 45, 0}) * glm::vec3(0, 0, 1));
  ExpectNear(Slerp(from, to, 2.0f) * glm::vec3(0, 0, 1), {1, 0, 0});
  ExpectNear(Slerp(from, to, -1.0f) * glm::vec3(0, 0, 1), {0, 0, 1});
}

TEST(RotationTest, ApproximatelyEqualUsesSquaredDifference) {
  EXPECT_TRUE(ApproximatelyEqual({1, 0, 0}, {1, 0, 0}));
  EXPECT_TRUE(ApproximatelyEqual({1, 0, 0}, {1.000009f, 0, 0}));  // 8.1e-11 squared
  // With the line above, this pins the limit on the squared distance between 8.1e-11 and 4e-10.
  EXPECT_FALSE(ApproximatelyEqual({1, 0, 0}, {1.00002f, 0, 0}));  // 4e-10 squared
  EXPECT_FALSE(ApproximatelyEqual({0, 0, 0}, {0, 0, 1e-4f}));
}

}  // namespace
}  // namespace engine
