/*
 * Checks InlineFunction with callables that fit its own storage and ones that do not. Shared
 * pointer counts reveal when a captured object is destroyed, and the remaining cases cover empty
 * sources and argument passing.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "framework/core/InlineFunction.h"

namespace zor::core {
namespace {

TEST(InlineFunctionTest, CallsSmallAndLargeCallablesAlike) {
  int base = 10;
  InlineFunction<int(int)> small = [&base](int x) { return base + x; };
  std::array<int, 64> big{};
  big[63] = 5;
  InlineFunction<int(int)> large = [big](int x) { return big[63] * x; };  // too big to fit
  EXPECT_EQ(small(2), 12);
  EXPECT_EQ(large(3), 15);
}

TEST(InlineFunctionTest, MovingHandsOverTheCallableAndItIsDestroyedOnce) {
  // The padding makes the second pass use a callable of over 100 bytes, so moving and destroying
  // are checked for both ways of storing it.
  for (const bool large : {false, true}) {
    auto tracked = std::make_shared<int>(7);
    std::array<char, 100> padding{};
    {
      InlineFunction<int()> first;
      if (large) {
        first = [tracked, padding] { return *tracked + padding[0]; };
      } else {
        first = [tracked] { return *tracked; };
      }
      // One reference is tracked itself and the other is the captured copy. A move must keep the
      // count at 2; a third would mean the callable had been copied.
      EXPECT_EQ(tracked.use_count(), 2);
      InlineFunction<int()> second = std::move(first);
      EXPECT_FALSE(first);  // NOLINT(bugprone-use-after-move): moved-from is empty by contract
      EXPECT_EQ(second(), 7);
      EXPECT_EQ(tracked.use_count(), 2);
      second = nullptr;
      EXPECT_EQ(tracked.use_count(), 1) << (large ? "large" : "small");
      // Filled again so that leaving the scope, and not only assigning nullptr, has a callable to
      // destroy.
      second = [tracked] { return 1; };
    }
    EXPECT_EQ(tracked.use_count(), 1);
  }
}

TEST(InlineFunctionTest, EmptySourcesGiveAnEmptyFunctionThatThrowsWhenCalled) {
  const std::function<void()> none;
  void (*nullPointer)() = nullptr;
  // An empty std::function and a null function pointer have to count as empty too, otherwise the
  // wrapper would test true with nothing to call.
  const InlineFunction<void()> empties[] = {
      InlineFunction<void()>(), InlineFunction<void()>(nullptr), InlineFunction<void()>(none),
      InlineFunction<void()>(nullPointer)};
  for (const InlineFunction<void()>& empty : empties) {
    EXPECT_FALSE(empty);
    EXPECT_THROW(empty(), std::bad_function_call);
  }
  InlineFunction<void()> wrapped = std::function<void()>([] {});
  EXPECT_TRUE(wrapped);
}

TEST(InlineFunctionTest, PassesArgumentsThrough) {
  // The unique_ptr parameter cannot be copied, so this works only if arguments are moved through
  // to the callable.
  InlineFunction<std::string(std::unique_ptr<int>, const std::string&)> join =
      [](std::unique_ptr<int> n, const std::string& s) { return s + std::to_string(*n); };
  EXPECT_EQ(join(std::make_unique<int>(4), "n="), "n=4");
}

}  // namespace
}  // namespace zor::core
