/*
 * Checks InterfaceReference, which stores an object by its base type and hands it out as an
 * interface. The sample classes cover an object that is both, one that is only a Prop and one that
 * is only an IRollable. Building from a Prop checks nothing until the value is read, while writing
 * through the interface checks at once.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/core/InterfaceReference.h"
#include "framework/core/RequireInterfaceAttribute.h"

namespace zor::core {
namespace {

class Prop {
 public:
  explicit Prop(std::string name) : _name(std::move(name)) {}
  virtual ~Prop() = default;
  std::string ToString() const { return _name + " (Prop)"; }

 private:
  std::string _name;
};

class IRollable {
 public:
  virtual ~IRollable() = default;
  virtual int Roll() = 0;
};

// Has two separate bases, so its Prop and IRollable pointers may hold different addresses and a
// conversion between them needs a real cast.
class Ball : public Prop, public IRollable {
 public:
  Ball() : Prop("ball") {}
  int Roll() override { return 6; }
};

class Crate : public Prop {
 public:
  Crate() : Prop("crate") {}
};

// Rolls, but is no Prop.
class Marble : public IRollable {
 public:
  int Roll() override { return 1; }
};

using Reference = InterfaceReference<IRollable, Prop>;

TEST(InterfaceReferenceTest, ValueGivesTheObjectAsTheInterfaceOrNothing) {
  Ball ball;
  EXPECT_EQ(Reference().Value(), nullptr);
  // The cast chooses the constructor: a Ball pointer converts to both Prop and IRollable, and each
  // has its own.
  Reference reference(static_cast<Prop*>(&ball));
  EXPECT_EQ(reference.Value(), static_cast<IRollable*>(&ball));
  IRollable* converted = reference;
  EXPECT_EQ(converted->Roll(), 6);
}

TEST(InterfaceReferenceTest, StoredObjectWithoutTheInterfaceFailsOnRead) {
  Crate crate;
  Reference reference(static_cast<Prop*>(&crate));  // stored unchecked
  EXPECT_EQ(reference.UnderlyingValue(), &crate);
  try {
    (void)reference.Value();
    FAIL() << "expected a failure";
  } catch (const std::logic_error& error) {
    // The object's ToString() forms the start of the message, while "TInterface" is literal text
    // and not the name of the actual interface.
    EXPECT_STREQ(error.what(), "crate (Prop) needs to implement interface TInterface.");
  }
  EXPECT_THROW((void)static_cast<IRollable*>(reference), std::logic_error);
}

TEST(InterfaceReferenceTest, WritingAcceptsObjectsOfTheTypeAndEmpties) {
  Ball ball;
  Reference reference;
  reference.SetValue(&ball);
  EXPECT_EQ(reference.UnderlyingValue(), static_cast<Prop*>(&ball));
  // Null is a valid value that empties the reference, not an object of the wrong type.
  reference.SetValue(nullptr);
  EXPECT_EQ(reference.UnderlyingValue(), nullptr);
}

TEST(InterfaceReferenceTest, WritingSomethingElseFailsAndKeepsTheOldValue) {
  Ball ball;
  Marble marble;
  Reference reference(static_cast<Prop*>(&ball));
  try {
    // The type is checked before anything is stored, so the ball is still there after the
    // exception.
    reference.SetValue(&marble);
    FAIL() << "expected a failure";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "IRollable needs to be of type Prop.");
  }
  EXPECT_EQ(reference.UnderlyingValue(), static_cast<Prop*>(&ball));
}

TEST(InterfaceReferenceTest, BuildingFromTheInterfaceKeepsOnlyObjectsOfTheType) {
  Ball ball;
  Marble marble;
  EXPECT_EQ(Reference(static_cast<IRollable*>(&ball)).UnderlyingValue(), static_cast<Prop*>(&ball));
  // Unlike SetValue, which throws for the same marble, the constructor quietly ends up empty.
  EXPECT_EQ(Reference(static_cast<IRollable*>(&marble)).UnderlyingValue(), nullptr);
}

TEST(RequireInterfaceAttributeTest, RemembersTheInterfaceType) {
  EXPECT_EQ(RequireInterfaceAttribute::For<IRollable>().InterfaceType(), TypeId<IRollable>());
  EXPECT_NE(RequireInterfaceAttribute::For<IRollable>().InterfaceType(), TypeId<Prop>());
}

}  // namespace
}  // namespace zor::core
