/*
 * Checks the order in which the static TickService calls its normal and late lists, and how a walk
 * behaves when the lists change or a tickable throws. Recorders write each call to a shared
 * journal, and Frame reduces one tick to the names in it. The service is process-wide, so the
 * fixture resets it on both sides of a test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/TickService.h"
#include "support/ProcessState.h"

namespace zor::core {
namespace {

using Journal = std::vector<std::string>;

// Records its ticks; an optional hook runs inside its Tick.
class Recorder : public ITickable, public ILateTickable {
 public:
  Recorder(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
  void Tick(float deltaTime, float unscaledDeltaTime) override {
    _journal.push_back(_name + " " + std::to_string(deltaTime) + " " +
                       std::to_string(unscaledDeltaTime));
    // The hook runs after the journal entry, so a tick that throws or changes the list is still
    // recorded.
    if (onTick) {
      onTick();
    }
  }
  void LateTick(float deltaTime, float unscaledDeltaTime) override {
    _journal.push_back(_name + " late " + std::to_string(deltaTime) + " " +
                       std::to_string(unscaledDeltaTime));
  }

  std::function<void()> onTick;

 private:
  Journal& _journal;
  std::string _name;
};

class TickServiceTest : public testing::Test {
 protected:
  TickServiceTest() { ResetProcessStateForTests(); }
  ~TickServiceTest() override { ResetProcessStateForTests(); }

  // Names ticked in one frame.
  Journal Frame() {
    // Clears earlier entries, then keeps the text before the first space. A late tick such as "c
    // late 1.000000 2.000000" therefore also appears as just "c".
    journal.clear();
    TickService::Tick(1, 2);
    Journal names;
    for (const std::string& line : journal) {
      names.push_back(line.substr(0, line.find(' ')));
    }
    return names;
  }

  Journal journal;
  // The recorders hold a reference to journal, which is declared before them so that it is built
  // first and destroyed last.
  Recorder a{journal, "a"}, b{journal, "b"}, c{journal, "c"};
};

TEST_F(TickServiceTest, TicksInRegistrationOrderThenTheLateList) {
  // Registered first on purpose: the late list still runs after the normal one.
  TickService::RegisterLateTickable(&a);
  TickService::RegisterTickable(&b);
  TickService::RegisterTickable(&a);
  TickService::Tick(0.5f, 0.25f);
  EXPECT_EQ(journal,
            (Journal{"b 0.500000 0.250000", "a 0.500000 0.250000", "a late 0.500000 0.250000"}));
}

TEST_F(TickServiceTest, NothingRegisteredDoesNothing) { EXPECT_EQ(Frame(), Journal{}); }

TEST_F(TickServiceTest, UnregisteringItselfMakesTheSuccessorMissOneFrame) {
  TickService::RegisterTickable(&a);
  TickService::RegisterTickable(&b);
  TickService::RegisterTickable(&c);
  b.onTick = [&] { TickService::UnregisterTickable(&b); };
  // Removing b moves c into its place while the walk goes on to the next place, so c is passed
  // over once. The next frame starts from the front and reaches it.
  EXPECT_EQ(Frame(), (Journal{"a", "b"}));
  EXPECT_EQ(Frame(), (Journal{"a", "c"}));
}

TEST_F(TickServiceTest, RegisteredDuringTheWalkTicksInTheSameFrameAtTheEnd) {
  TickService::RegisterTickable(&a);
  TickService::RegisterTickable(&b);
  a.onTick = [&] {
    TickService::RegisterTickable(&c);
    a.onTick = nullptr;
  };
  // The end of the list is looked at again during the walk, so c is reached in the frame that adds
  // it.
  EXPECT_EQ(Frame(), (Journal{"a", "b", "c"}));
  EXPECT_EQ(Frame(), (Journal{"a", "b", "c"}));
}

TEST_F(TickServiceTest, TwiceRegisteredTicksTwiceAndOneUnregisterLeavesOne) {
  TickService::RegisterTickable(&a);
  TickService::RegisterTickable(&b);
  TickService::RegisterTickable(&a);
  EXPECT_EQ(Frame(), (Journal{"a", "b", "a"}));
  // Removes the first of a's two entries: a, b, a becomes b, a.
  TickService::UnregisterTickable(&a);
  EXPECT_EQ(Frame(), (Journal{"b", "a"}));
  // Unregistering something that was never registered has no effect on either list.
  TickService::UnregisterTickable(&c);
  TickService::UnregisterLateTickable(&c);
  EXPECT_EQ(Frame(), (Journal{"b", "a"}));
}

TEST_F(TickServiceTest, ThrowingTickableEndsTheWalkAndTheNextFrameStartsOver) {
  TickService::RegisterTickable(&a);
  TickService::RegisterTickable(&b);
  TickService::RegisterLateTickable(&c);
  a.onTick = [&] { throw std::runtime_error("bad"); };
  journal.clear();
  EXPECT_THROW(TickService::Tick(1, 1), std::runtime_error);
  // The single entry is a's own, written before its hook threw.
  EXPECT_EQ(journal.size(), 1u) << "b and the late list are not ticked in that frame";
  a.onTick = nullptr;
  EXPECT_EQ(Frame(), (Journal{"a", "b", "c"}));
}

}  // namespace
}  // namespace zor::core
