/*
 * Plays pointer input through a small canvas, frame by frame, and checks which objects get the
 * press, the release and the click. ButtonScene builds one button with a label and counts its
 * presses, while the EventSystem tests build their own scenes. A child that does not handle a
 * press passes it to its parent, which is why a label and an icon lie over their parents here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/Text.h"
#include "support/UITestScene.h"

namespace engine::ui {
namespace {

constexpr glm::vec2 kOnButton{150, 150};
constexpr glm::vec2 kOnLabel{120, 120};
constexpr glm::vec2 kOffButton{600, 600};

// A button at (100, 100)-(300, 200) with a label, on a canvas; presses counted.
struct ButtonScene {
  ButtonScene() {
    ui.AddEventSystem();
    canvas = &ui.AddCanvas("Canvas");
    GameObject& object =
        ui.AddElement("Start", *canvas, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100}});
    image = &object.AddComponent<Image>();
    button = &object.AddComponent<Button>();
    // The listener keeps this, so a copied scene would go on counting in the original. Copying is
    // deleted below for that reason.
    button->OnClick().Add([this] { ++presses; });
    // Anchors from 0 to 0.5 make the label cover the lower left quarter of the button, x 100 to
    // 200 and y 100 to 150. As a raycast target it takes the press itself, which then has to reach
    // the button above it in the hierarchy.
    GameObject& label =
        ui.AddElement("Label", object, {{0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}});
    label.AddComponent<Text>().SetRaycastTarget(true);
  }
  ButtonScene(const ButtonScene&) = delete;
  ButtonScene& operator=(const ButtonScene&) = delete;

  UITestScene ui;
  GameObject* canvas = nullptr;
  Image* image = nullptr;
  Button* button = nullptr;
  int presses = 0;
};

// The cases share one scene, so the count is reset each time and the button must not stay held
// into the next case.
TEST(ButtonTest, PressesOnlyWhenDownAndUpAreBothOnIt) {
  ButtonScene t;
  struct Case {
    const char* name;
    glm::vec2 down, up;
    int presses;
  };
  const Case cases[] = {
      {"down and up on it", kOnButton, kOnButton, 1},
      {"on its label", kOnLabel, kOnButton, 1},
      {"slid off before letting go", kOnButton, kOffButton, 0},
      {"slid on from outside", kOffButton, kOnButton, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.presses = 0;
    t.ui.Click(c.down, c.up);
    EXPECT_EQ(t.presses, c.presses);
    EXPECT_FALSE(t.button->IsHeld());
  }
}

// Both events arrive in the same frame and neither may hide the other. The two empty frames would
// show a second press caused by leftover state.
TEST(ButtonTest, ClickInsideOneFrameStillPressesOnce) {
  ButtonScene t;
  t.ui.Frame([](Input& i) {
    i.PointerPress(kOnButton);
    i.PointerRelease(kOnButton);
  });
  t.ui.Frame([](Input&) {});
  t.ui.Frame([](Input&) {});
  EXPECT_EQ(t.presses, 1);
}

// The set-ups change a scene for good, so each case gets a fresh one. The click must do nothing,
// and then Press() is called from code and must give the count in the last column.
TEST(ButtonTest, UnusableOrCoveredButtonIsNotPressed) {
  ButtonScene t;
  struct Case {
    const char* name;
    void (*setUp)(ButtonScene&);
    int pressesFromCode;  // a covered button still works for bots and the console
  };
  const Case cases[] = {
      {"not interactable", [](ButtonScene& t) { t.button->SetInteractable(false); }, 0},
      {"group not interactable",
       [](ButtonScene& t) { t.canvas->AddComponent<CanvasGroup>().SetInteractable(false); }, 0},
      {"disabled", [](ButtonScene& t) { t.button->SetEnabled(false); }, 0},
      {"covered by a dialog",
       [](ButtonScene& t) {
         // Added after the button and stretched over the whole canvas, so its image lies on top
         // and takes the click.
         GameObject& dialog =
             t.ui.AddElement("Dialog", *t.canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
         dialog.AddComponent<Image>();
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonScene fresh;
    c.setUp(fresh);
    fresh.ui.Click(kOnButton, kOnButton);
    EXPECT_EQ(fresh.presses, 0);
    fresh.button->Press();
    EXPECT_EQ(fresh.presses, c.pressesFromCode);
  }
}

TEST(ButtonTest, HeldButtonIsDarkenedAndUnusableOneGreyed) {
  ButtonScene t;
  t.ui.Frame([](Input& i) { i.PointerPress(kOnButton); });
  EXPECT_TRUE(t.button->IsHeld());
  EXPECT_LT(t.image->StateTint().r, 1.0f);
  t.ui.Frame([](Input& i) { i.PointerRelease(kOnButton); });
  EXPECT_EQ(t.image->StateTint(), glm::vec4(1.0f));
  t.button->SetInteractable(false);
  t.ui.Frame([](Input&) {});
  EXPECT_LT(t.image->StateTint().a, 1.0f);
}

TEST(ButtonTest, ListenersRunInOrderAndOneMayRebindTheButton) {
  ButtonScene t;
  std::vector<std::string> calls;
  t.button->OnClick().Clear();
  t.button->OnClick().Add([&] { calls.push_back("first"); });
  // This listener removes itself while it runs. The first Press calls first and second but not the
  // listener just added, and the second Press calls rebound alone, so a running call must survive
  // Clear emptying the list under it.
  t.button->OnClick().Add([&] {
    calls.push_back("second");
    t.button->OnClick().Clear();
    t.button->OnClick().Add([&] { calls.push_back("rebound"); });
  });
  t.button->Press();
  t.button->Press();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "rebound"}));
}

TEST(EventSystemTest, DownGoesToTheTargetUpToWhoeverTookTheDown) {
  UITestScene ui;
  ui.AddEventSystem();
  GameObject& canvas = ui.AddCanvas("Canvas");
  GameObject& card = ui.AddElement("Card", canvas, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 200}});
  card.AddComponent<Image>();
  std::vector<std::string> journal;
  card.AddComponent<PointerDownHandler>().OnDown().Add([&](const PointerEvent& e) {
    journal.push_back("down " + std::to_string(static_cast<int>(e.position.x)));
  });
  card.AddComponent<PointerUpHandler>().OnUp().Add([&](const PointerEvent& e) {
    journal.push_back("up " + std::to_string(static_cast<int>(e.position.x)) + " from " +
                      std::to_string(static_cast<int>(e.pressPosition.x)));
  });
  // A child image without handlers passes the press to its parent.
  GameObject& icon = ui.AddElement("Icon", card, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50}});
  icon.AddComponent<Image>();

  // The point (20, 20) is on the icon, so the card gets the down through its child. The up at 700
  // is far off the card but still goes to it, with 20 as the press position. In the second click
  // the down hits nothing, so the up over the card is not reported.
  ui.Click({20, 20}, {700, 700});  // the drag of a bought building ends on the board
  ui.Click({700, 700}, {100, 100});
  EXPECT_EQ(journal, (std::vector<std::string>{"down 20", "up 700 from 20"}));
}

// The canvas has no image to hit, so the press at (5, 5) finds no target and the selection made
// before it is dropped.
TEST(EventSystemTest, PressOnNothingClearsTheSelection) {
  UITestScene ui;
  EventSystem& events = ui.AddEventSystem();
  GameObject& canvas = ui.AddCanvas("Canvas");
  events.SetSelectedGameObject(&canvas);
  ui.Click({5, 5}, {5, 5});
  EXPECT_EQ(events.CurrentSelected(), nullptr);
  EXPECT_EQ(EventSystem::Of(ui.scene), &events);
}

}  // namespace
}  // namespace engine::ui
