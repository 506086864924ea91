/*
 * Checks what the UI renderer adds to a draw list: the order of the commands, scaled text and
 * partly filled images. Each test lays elements out in canvas units with y up, draws once and
 * reads the result back in draw points with y down. An image with a sprite is read back as a
 * sprite command, while the fill tests use images without one and measure their triangles.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "support/UITestScene.h"

namespace engine::ui {
namespace {

// Adds up half the absolute cross product of two edges for each three vertices, so the winding
// doesn't matter, but overlapping triangles would count twice. Writing the bound as i + 2 < size
// keeps an empty span from wrapping below zero.
float Area(std::span<const DrawVertex> v) {
  float area = 0.0f;
  for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
    const glm::vec2 a = v[i + 1].position - v[i].position;
    const glm::vec2 b = v[i + 2].position - v[i].position;
    area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
  }
  return area;
}

TEST(UIRendererTest, CanvasesDrawInSortOrderAfterTheSceneWithGroupOpacity) {
  UITestScene ui;
  // Made before Bottom but drawn after it, so scene order alone would put the sprite ahead of the
  // text.
  GameObject& top = ui.AddCanvas("Top", 5);
  GameObject& bottom = ui.AddCanvas("Bottom", 0);
  GameObject& banner = ui.AddElement("Banner", top, {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {300, 100}});
  banner.AddComponent<Image>().SetSprite("banner");
  banner.GetComponent<Image>()->SetColor({1, 0, 0, 0.8f});
  // The group sits on the canvas object and reaches the banner below it: 0.8 * 0.5 gives the alpha
  // of 0.4 expected further down.
  top.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  GameObject& title = ui.AddElement("Title", bottom);
  title.AddComponent<Text>().SetText("ROUND 1");
  GameObject& hidden = ui.AddElement("Hidden", bottom);
  hidden.AddComponent<Text>().SetText("gone");
  hidden.AddComponent<CanvasGroup>().SetAlpha(0.0f);

  DrawList frame;
  frame.AddRect({0, 0, 10, 10}, kWhite);  // the 3D part
  UIRenderer renderer;
  renderer.Draw(ui.scene, frame);

  // One command each for the rectangle already in the list, Title and Banner. Hidden has a group
  // alpha of 0 and adds none. The check is fatal because the lines below index into the list.
  ASSERT_EQ(frame.Commands().size(), 3u);
  EXPECT_EQ(frame.Commands()[0].kind, DrawList::Kind::Triangles);
  EXPECT_EQ(frame.Commands()[1].kind, DrawList::Kind::Text);
  EXPECT_EQ(frame.Commands()[2].kind, DrawList::Kind::Sprite);
  const SpriteDraw& sprite = frame.Sprites()[0];
  EXPECT_EQ(sprite.sprite, "banner");
  EXPECT_FLOAT_EQ(sprite.rect.x, 0.0f);
  EXPECT_FLOAT_EQ(sprite.rect.y, 0.0f);  // top-left, y down
  EXPECT_FLOAT_EQ(sprite.rect.width, 300.0f);
  EXPECT_FLOAT_EQ(sprite.color.a, 0.4f);
  EXPECT_EQ(frame.Texts()[0].text, "ROUND 1");
}

TEST(UIRendererTest, TextAndRectsScaleWithTheCanvasOnAWiderScreen) {
  UITestScene ui({1080, 1440});  // the reference is shown at 0.75
  GameObject& canvas = ui.AddCanvas("Canvas");
  GameObject& label = ui.AddElement("Label", canvas,
                                    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100}});
  Text& text = label.AddComponent<Text>();
  text.SetText("x1");
  text.SetFontSize(60);
  text.SetBold(true);
  text.SetAlignment(TextAlignment::UPPER_RIGHT);
  DrawList frame;
  UIRenderer().Draw(ui.scene, frame);
  ASSERT_EQ(frame.Texts().size(), 1u);
  const TextDraw& draw = frame.Texts()[0];
  // Font size and rect shrink by the same 0.75: 60 becomes 45 and 400 becomes 300. The label is
  // centred on a screen 1080 wide, so its left edge is at 540 - 150 = 390.
  EXPECT_FLOAT_EQ(draw.size, 45.0f);
  EXPECT_FLOAT_EQ(draw.rect.width, 300.0f);
  EXPECT_FLOAT_EQ(draw.rect.x, 540.0f - 150.0f);
  EXPECT_TRUE(draw.bold);
  EXPECT_EQ(draw.horizontal, TextAlign::End);
  // Upper is Start because y grows downward in the draw list.
  EXPECT_EQ(draw.vertical, TextAlign::Start);
}

struct FillCase {
  const char* name;
  ImageFillMethod method;
  ImageFillOrigin origin;
  // Serves both as the fill set on the image and as the share of the rect's area that must be
  // drawn.
  float amount;
};

// The first corner case shows how radial fills measure their angle. From the top middle of the 400
// by 200 bar to its corner is a triangle with legs of 200 and 100, 10000 of 80000, which is 0.125.
// The sweep is thus even on a square stretched to the rect; a true 45 degrees would cover only
// 5000.
TEST(UIRendererTest, PlainImagesShowTheirFillAmountOfTheRect) {
  const FillCase cases[] = {
      {"horizontal from the left", ImageFillMethod::HORIZONTAL, ImageFillOrigin::LEFT, 0.25f},
      {"horizontal from the right", ImageFillMethod::HORIZONTAL, ImageFillOrigin::RIGHT, 0.6f},
      {"vertical from the top", ImageFillMethod::VERTICAL, ImageFillOrigin::TOP, 0.3f},
      // The sweep is even in angle, so only sweeps ending on a corner or an edge's middle
      // cover that share of the area.
      {"radial to the first corner", ImageFillMethod::RADIAL_360, ImageFillOrigin::TOP, 0.125f},
      {"radial a quarter", ImageFillMethod::RADIAL_360, ImageFillOrigin::RIGHT, 0.25f},
      {"radial three quarters", ImageFillMethod::RADIAL_360, ImageFillOrigin::BOTTOM, 0.75f},
      {"radial whole", ImageFillMethod::RADIAL_360, ImageFillOrigin::LEFT, 1.0f},
      {"empty", ImageFillMethod::HORIZONTAL, ImageFillOrigin::LEFT, 0.0f},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case, so no fill setting carries over from the one before.
    UITestScene ui;
    GameObject& canvas = ui.AddCanvas("Canvas");
    GameObject& bar =
        ui.AddElement("Bar", canvas, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200}});
    Image& image = bar.AddComponent<Image>();
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(c.amount);
    DrawList frame;
    UIRenderer().Draw(ui.scene, frame);
    EXPECT_NEAR(Area(frame.Vertices()), 400.0f * 200.0f * c.amount, 1.0f);
    // The right area could still lie in the wrong place, so each vertex must also be inside the
    // bar. It spans y 100 to 300 from the bottom, which is 1620 to 1820 from the top of a screen
    // 1920 high.
    for (const DrawVertex& v : frame.Vertices()) {
      EXPECT_GE(v.position.x, 100.0f - 1e-3f);
      EXPECT_LE(v.position.x, 500.0f + 1e-3f);
      EXPECT_GE(v.position.y, 1920.0f - 300.0f - 1e-3f);
      EXPECT_LE(v.position.y, 1920.0f - 100.0f + 1e-3f);
    }
  }
}

// Area can't tell one side from the other, so this compares the bounding box of the drawn part. A
// quarter from the right is 100 of 400 wide, x 300 to 400; a quarter from the bottom is 50 of 200
// high. A radial quarter from the top fills the upper right part when clockwise and the upper left
// when not.
TEST(UIRendererTest, FillStartsAtItsOriginAndTurnsTheWayAsked) {
  struct Case {
    const char* name;
    ImageFillMethod method;
    ImageFillOrigin origin;
    bool clockwise;
    glm::vec4 box;  // min x, min y, max x, max y of the drawn part, draw points (y down)
  };
  // The bar covers (0, 1720)-(400, 1920) when drawn; a quarter of it is shown.
  const Case cases[] = {
      {"from the right",
       ImageFillMethod::HORIZONTAL,
       ImageFillOrigin::RIGHT,
       true,
       {300, 1720, 400, 1920}},
      {"from the bottom",
       ImageFillMethod::VERTICAL,
       ImageFillOrigin::BOTTOM,
       true,
       {0, 1870, 400, 1920}},
      {"from the top, clockwise",
       ImageFillMethod::RADIAL_360,
       ImageFillOrigin::TOP,
       true,
       {200, 1720, 400, 1820}},
      {"from the top, anticlockwise",
       ImageFillMethod::RADIAL_360,
       ImageFillOrigin::TOP,
       false,
       {0, 1720, 200, 1820}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UITestScene ui;
    GameObject& canvas = ui.AddCanvas("Canvas");
    GameObject& bar = ui.AddElement("Bar", canvas, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 200}});
    Image& image = bar.AddComponent<Image>();
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(0.25f);
    DrawList frame;
    UIRenderer().Draw(ui.scene, frame);
    // Fatal, because the first vertex is read next to start the bounds.
    ASSERT_FALSE(frame.Vertices().empty());
    glm::vec2 min = frame.Vertices()[0].position;
    glm::vec2 max = min;
    for (const DrawVertex& v : frame.Vertices()) {
      // Minimum and maximum are taken per component, so the two corners need not be vertices
      // themselves.
      min = glm::min(min, v.position);
      max = glm::max(max, v.position);
    }
    EXPECT_NEAR(min.x, c.box.x, 1e-2f);
    EXPECT_NEAR(min.y, c.box.y, 1e-2f);
    EXPECT_NEAR(max.x, c.box.z, 1e-2f);
    EXPECT_NEAR(max.y, c.box.w, 1e-2f);
  }
}

}  // namespace
}  // namespace engine::ui
