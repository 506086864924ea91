/*
 * Plays one seeded match through a full GameSession and samples the main camera's position in the
 * unit service's wave-end and round-end events. The handlers fill local vectors and set the
 * outcome that stops the frame loop. The samples are then compared with the position read after
 * the first step.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/features/units/IUnitService.h"
#include "game/features/user/UserService.h"
#include "game/installers/AppInstaller.h"
#include "game/installers/FreshSessionTest.h"
#include "game/installers/GameSession.h"

namespace zor::installers {
namespace {

using CameraMatchRunTest = FreshSessionTest;

// A whole match on the game's content: the camera frames the arena while the armies fight and
// is back on its own place before the next wave ends and after the last round.
TEST_F(CameraMatchRunTest, CameraEndsEveryRoundAtItsDefaultPosition) {
  GameSession session(BATTALION_CONTENT_DIR, 99);
  // The installer lists its services only once the first frame has run, so the lookup below needs
  // this step.
  session.Step();
  units::IUnitService* units = nullptr;
  user::UserService* users = nullptr;
  for (core::IZorService* service : session.Installer()->Services()) {
    if (auto* found = dynamic_cast<units::IUnitService*>(service)) units = found;
    if (auto* found = dynamic_cast<user::UserService*>(service)) users = found;
  }
  ASSERT_NE(units, nullptr);
  ASSERT_NE(users, nullptr);
  engine::Transform& camera = session.Scene().Context().mainCamera->GetTransform();
  // A copy, while camera is a reference that keeps following the moving object.
  const glm::vec3 home = camera.Position();

  std::vector<glm::vec3> atWaveEnd;
  std::vector<glm::vec3> atRoundEnd;
  std::optional<bool> outcome;
  units->OnWaveEnded() += [&] { atWaveEnd.push_back(camera.Position()); };
  units->OnRoundEnded() += [&](bool) { atRoundEnd.push_back(camera.Position()); };
  units->OnFightEnded() += [&](bool youWon) { outcome = youWon; };

  users->GenerateNewOpponent();
  units->StartFight();
  // Capped at 72000 frames, so a match that never ends fails the assert below instead of hanging.
  for (int frame = 0; frame < 60 * 60 * 20 && !outcome; ++frame) session.Step();
  ASSERT_TRUE(outcome.has_value());
  for (int frame = 0; frame < 5 * 60; ++frame) session.Step();

  ASSERT_GE(atRoundEnd.size(), 2u);
  // Equal counts let one index read both vectors.
  ASSERT_EQ(atWaveEnd.size(), atRoundEnd.size());
  for (std::size_t round = 0; round < atRoundEnd.size(); ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(atWaveEnd[round], home) << "the previous glide back had ended";
    EXPECT_NE(atRoundEnd[round], home) << "the camera framed the fight";
  }
  EXPECT_EQ(camera.Position(), home);
}

}  // namespace
}  // namespace zor::installers
