/*
 * Checks the order in which Event calls its handlers, how it treats empty ones, and what happens
 * when the handler list grows during a raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Event.h"

namespace zor::core {
namespace {

TEST(EventTest, HandlersRunInSubscriptionOrderWithTheArguments) {
  Event<int, const std::string&> event;
  std::vector<std::string> calls;
  event += [&](int n, const std::string& s) { calls.push_back("first " + std::to_string(n) + s); };
  event += [&](int n, const std::string& s) { calls.push_back("second " + std::to_string(n) + s); };
  event.Invoke(3, "!");
  EXPECT_EQ(calls, (std::vector<std::string>{"first 3!", "second 3!"}));
}

TEST(EventTest, RaisingWithoutHandlersDoesNothingAndEmptyHandlersAreNotKept) {
  Event<bool> event;
  EXPECT_NO_THROW(event.Invoke(true));
  int calls = 0;
  // A null handler is dropped on subscription, so the raise below does not try to call it.
  event += nullptr;
  event += [&](bool) { ++calls; };
  EXPECT_NO_THROW(event.Invoke(false));
  EXPECT_EQ(calls, 1);
}

TEST(EventTest, HandlerAddedWhileRaisingRunsFromTheNextRaise) {
  Event<> event;
  int late = 0;
  int early = 0;
  event += [&] {
    ++early;
    // Enough handlers to make the list grow while this one runs.
    for (int i = 0; i < 20; ++i) {
      event += [&] { ++late; };
    }
  };
  event.Invoke();
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 0);
  // The first raise adds 20 late handlers without running them. The second runs those 20 and adds
  // 20 more that wait in turn, so late is 20 and not 40.
  event.Invoke();
  EXPECT_EQ(early, 2);
  EXPECT_EQ(late, 20);
}

}  // namespace
}  // namespace zor::core
