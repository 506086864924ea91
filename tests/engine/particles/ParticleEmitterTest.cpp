#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "support/EngineContent.h"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60.0f;

class ParticleEmitterTest : public testing::Test {
 protected:
  ParticleEmitterTest()
      : files{{"PFB_Hit.json",
               R"({"object": {"position": [1, 0, 2], "components": [{"type": "ParticleEmitter",
          "_duration": 0.5, "_burstCount": 4, "_rateOverTime": 60, "_lifetime": 0.25, "_speed": 2,
          "_startSize": 0.4, "_endSize": 0, "_maxParticles": 12}]}})"},
              {"PFB_Loop.json", R"({"object": {"components": [{"type": "ParticleEmitter",
          "_duration": 0.5, "_looping": true, "_playOnAwake": false, "_burstCount": 3, "_rateOverTime": 0}]}})"}} {
    scene.Context().content = &files.content;
    scene.Context().animation = &system;
    scene.AddSystem(system, SceneSystem::Phase::Late);
  }

  ParticleEmitter& Make(const char* name) {
    EXPECT_TRUE(files.loaded) << files.errors.Format();
    return *scene.Instantiate(*files.content.FindTemplate(name)).GetComponent<ParticleEmitter>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.RunSystems(SceneSystem::Phase::Late, kStep, kStep);
  }

  EngineContent files;
  AnimationSystem system;
  Scene scene;
};

TEST_F(ParticleEmitterTest, EmitsForItsMainDurationThenPlaysOut) {
  ParticleEmitter& hit = Make("PFB_Hit");
  EXPECT_FLOAT_EQ(hit.Duration(), 0.5f);
  ASSERT_TRUE(hit.IsEmitting());          // played when its object became active
  ASSERT_EQ(hit.Particles().size(), 4u);  // the burst
  const Particle* pool = hit.Particles().data();
  for (const Particle& p : hit.Particles()) {
    EXPECT_EQ(p.position, glm::vec3(1, 0, 2));
    EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-5f);
    EXPECT_GT(p.velocity.y, 0.0f);  // within the cone around up
  }

  Frames(29);
  EXPECT_TRUE(hit.IsEmitting());
  EXPECT_LE(hit.Particles().size(), 12u);   // the pool caps it
  EXPECT_EQ(hit.Particles().data(), pool);  // and never grows
  Frames(1);                                // 0.5 s: the cycle is over
  EXPECT_FALSE(hit.IsEmitting());
  EXPECT_TRUE(hit.IsPlaying());
  const Particle& any = hit.Particles().front();
  EXPECT_NEAR(any.size, 0.4f * (1.0f - any.age / any.lifetime), 1e-5f);
  Frames(15);  // the last ones outlive their 0.25 s
  EXPECT_FALSE(hit.IsPlaying());
  EXPECT_TRUE(hit.Particles().empty());
}

TEST_F(ParticleEmitterTest, LoopingRepeatsItsBurstAndStopLetsParticlesPlayOut) {
  ParticleEmitter& loop = Make("PFB_Loop");
  EXPECT_FALSE(loop.IsPlaying());  // not played on awake
  loop.Play();
  EXPECT_EQ(loop.Particles().size(), 3u);
  Frames(30);  // the next cycle's burst; the first burst (lifetime 1 s) still lives
  EXPECT_TRUE(loop.IsEmitting());
  EXPECT_EQ(loop.Particles().size(), 6u);
  loop.Stop();
  Frames(31);  // past the first burst's 1 s
  EXPECT_EQ(loop.Particles().size(), 3u);
  EXPECT_TRUE(loop.IsPlaying());

  loop.GetGameObject().SetActive(false);  // hiding a pooled effect clears it
  EXPECT_FALSE(loop.IsPlaying());
}

}  // namespace
}  // namespace engine
