/*
 * Checks how a canvas turns its graphics into one list of vertices, indices and draw commands, and
 * how little work it repeats when something changes. Most tests change a graphic, call
 * BuildDrawList() and compare the list with the rebuild counters, which tell a mesh made anew from
 * one merely placed or tinted again. The fixture's three images come first in the list at four
 * vertices each, so Image0 starts at vertex 0, Image1 at 4 and Image2 at 8 until a child is put
 * between them. The last test goes through a renderer instead and checks the order in which
 * canvases reach it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace platform::ui {
namespace {

using testing::CanvasFixture;

// Screen bounds of a run of the list's vertices.
Rect Bounds(const std::vector<UiVertex>& vertices, size_t first, size_t count) {
  // Starts inside out, so the first vertex replaces all four limits. An empty run would keep them
  // and return a negative size.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (size_t i = first; i < first + count; ++i) {
    x0 = std::min(x0, vertices[i].position.x);
    y0 = std::min(y0, vertices[i].position.y);
    x1 = std::max(x1, vertices[i].position.x);
    y1 = std::max(y1, vertices[i].position.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The area the triangles of a mesh cover, in its own units.
float Area(const UiMesh& mesh) {
  float area = 0.0f;
  const auto& v = mesh.vertices();
  const auto& i = mesh.indices();
  // Writing t + 2 < size rather than t < size - 2 keeps an empty mesh from wrapping the unsigned
  // subtraction.
  for (size_t t = 0; t + 2 < i.size(); t += 3) {
    const Vector2 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
    // Half the cross product of two edges. The absolute value makes winding irrelevant, but
    // overlapping triangles count twice, so a matching area also shows that the pieces do not
    // overlap.
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

class DrawList : public CanvasFixture {
 protected:
  DrawList() {
    for (int i = 0; i < 3; ++i)
      images.push_back(&Box(root(), "Image" + std::to_string(i), {100.0f * i, 0}, {50, 50}));
  }
  std::vector<uint64_t> Rebuilds() const {
    std::vector<uint64_t> counts;
    for (const Image* image : images) counts.push_back(image->rebuildCount());
    return counts;
  }
  std::vector<Image*> images;
};

TEST_F(DrawList, OneAtlasOneDrawCallInDrawingOrder) {
  const UiDrawList& list = canvas->BuildDrawList();
  ASSERT_EQ(list.commands().size(), 1u);
  EXPECT_FALSE(list.commands()[0].clipped);
  // Three quads of two triangles: 3 * 6 indices over 3 * 4 vertices.
  EXPECT_EQ(list.commands()[0].indexCount, 18u);
  EXPECT_EQ(list.atlas(), &atlas);
  ASSERT_EQ(list.vertices().size(), 12u);
  // Quads in screen pixels, in drawing order.
  for (size_t i = 0; i < 3; ++i) {
    const Rect r = Bounds(list.vertices(), i * 4, 4);
    EXPECT_FLOAT_EQ(r.x, 100.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(r.width, 50.0f);
  }
}

TEST_F(DrawList, AChangedGraphicRebuildsAlone) {
  const uint64_t first = canvas->BuildDrawList().generation();
  EXPECT_EQ(Rebuilds(), (std::vector<uint64_t>{1, 1, 1}));

  // Nothing changed: the same list.
  EXPECT_EQ(canvas->BuildDrawList().generation(), first);
  // The second call returned the list of the first without assembling it again.
  EXPECT_EQ(canvas->assemblies(), 1u);

  images[1]->SetColor({1, 0, 0, 1});
  const UiDrawList& list = canvas->BuildDrawList();
  EXPECT_GT(list.generation(), first);
  EXPECT_EQ(Rebuilds(), (std::vector<uint64_t>{1, 2, 1}));
  // Vertex 4 is the first corner of Image1, the recoloured one; vertex 0 still belongs to the
  // white Image0.
  EXPECT_EQ(list.vertices()[4].r, 255);
  EXPECT_EQ(list.vertices()[4].g, 0);
  EXPECT_EQ(list.vertices()[0].g, 255);

  // Setting the same colour again changes nothing.
  const uint64_t second = list.generation();
  images[1]->SetColor({1, 0, 0, 1});
  EXPECT_EQ(canvas->BuildDrawList().generation(), second);
}

TEST_F(DrawList, ALabelsNewTextRebuildsOnlyThatLabel) {
  Text& money = UiBuilder::Create<Text>(root(), "Money");
  money.rectTransform().Place({0, 1}, {0, 0}, {400, 80});
  money.SetText("1.2M");
  Text& gold = UiBuilder::Create<Text>(root(), "Gold");
  gold.rectTransform().Place({1, 1}, {0, 0}, {400, 80});
  gold.SetText("250");
  canvas->BuildDrawList();
  const uint64_t goldBuilds = gold.rebuildCount();
  const uint64_t moneyBuilds = money.rebuildCount();
  // Totals are taken after the first build, so the checks below count just what each later change
  // adds.
  const uint64_t total = canvas->meshRebuilds();

  money.SetText("1.3M");
  canvas->BuildDrawList();
  EXPECT_EQ(money.rebuildCount(), moneyBuilds + 1);
  EXPECT_EQ(gold.rebuildCount(), goldBuilds);
  EXPECT_EQ(Rebuilds(), (std::vector<uint64_t>{1, 1, 1}));
  EXPECT_EQ(canvas->meshRebuilds(), total + 1);

  gold.SetColor({1, 0.8f, 0, 1});
  canvas->BuildDrawList();
  EXPECT_EQ(money.rebuildCount(), moneyBuilds + 1);
  EXPECT_EQ(canvas->meshRebuilds(), total + 2);
}

TEST_F(DrawList, MovingReplacesWithoutRebuilding) {
  canvas->BuildDrawList();
  // A tween moving a parent's Transform moves its children's triangles along.
  Image& parent = *images[0];
  Image& child = Box(parent.gameObject(), "Child", {10, 10}, {20, 20});
  canvas->BuildDrawList();
  const uint64_t childBuilds = child.rebuildCount();
  Vector3 p = parent.transform().LocalPosition();
  // The parent sat at 0, 0 and the child 10 units in from its corner, so the child should land at
  // 510, 310 with neither mesh rebuilt.
  parent.transform().SetLocalPosition({p.x + 500, p.y + 300, p.z});
  const UiDrawList& list = canvas->BuildDrawList();
  EXPECT_EQ(parent.rebuildCount(), 1u);
  EXPECT_EQ(child.rebuildCount(), childBuilds);
  // The child is drawn right after its parent.
  const Rect r = Bounds(list.vertices(), 4, 4);
  EXPECT_FLOAT_EQ(r.x, 510.0f);
  EXPECT_FLOAT_EQ(r.y, 310.0f);

  // A size change is a new shape: that one graphic rebuilds.
  images[2]->rectTransform().SetSizeDelta({80, 50});
  canvas->BuildDrawList();
  EXPECT_EQ(Rebuilds(), (std::vector<uint64_t>{1, 1, 2}));
}

TEST_F(DrawList, GroupAlphaMultipliesWithoutRebuilding) {
  auto& group = images[1]->gameObject().AddComponent<CanvasGroup>();
  Image& child = Box(images[1]->gameObject(), "Child", {0, 0}, {10, 10});
  child.SetColor({1, 1, 1, 0.5f});
  canvas->BuildDrawList();
  group.SetAlpha(0.5f);
  const UiDrawList& list = canvas->BuildDrawList();
  EXPECT_EQ(Rebuilds(), (std::vector<uint64_t>{1, 1, 1}));
  EXPECT_EQ(list.vertices()[0].a, 255);
  // Half of 255 is 127.5, rounded to 128. The child gets 0.5 * 0.5 * 255 = 63.75, rounded to 64.
  EXPECT_EQ(list.vertices()[4].a, 128);  // the group's own image
  EXPECT_EQ(list.vertices()[8].a, 64);   // its child's half alpha, halved again

  // Fully transparent: not drawn at all.
  group.SetAlpha(0.0f);
  // Four images make 16 vertices; the group's own image and its child drop out and leave 8.
  EXPECT_EQ(canvas->BuildDrawList().vertices().size(), 8u);
}

TEST_F(DrawList, MasksSplitTheListIntoClippedRuns) {
  Image& view = Box(root(), "View", {0, 500}, {200, 200});
  view.gameObject().AddComponent<RectMask>();
  Box(view.gameObject(), "Row1", {0, 0}, {200, 100});
  // Reaches from 150 to 250 in a view 200 high. It crosses the edge, so it stays in the list as a
  // whole quad and the clip rectangle does the cutting.
  Box(view.gameObject(), "Row2", {0, 150}, {200, 100});
  Box(view.gameObject(), "Hidden", {0, 400}, {200, 100});  // wholly outside: culled
  Box(root(), "After", {500, 500}, {10, 10});
  const UiDrawList& list = canvas->BuildDrawList();
  ASSERT_EQ(list.commands().size(), 3u);
  EXPECT_FALSE(list.commands()[0].clipped);
  EXPECT_EQ(list.commands()[0].indexCount, 4u * 6u);  // three images and the view
  EXPECT_TRUE(list.commands()[1].clipped);
  EXPECT_EQ(list.commands()[1].clipRect, (Rect{0, 500, 200, 200}));
  EXPECT_EQ(list.commands()[1].indexCount, 2u * 6u);
  EXPECT_FALSE(list.commands()[2].clipped);
  // The last run starts after the 24 indices of the first and the 12 of the clipped rows.
  EXPECT_EQ(list.commands()[2].firstIndex, 6u * 6u);
}

TEST_F(DrawList, InactiveAndDisabledGraphicsAreLeftOut) {
  images[0]->gameObject().SetActive(false);
  images[2]->SetEnabled(false);
  // Both switches leave a graphic out: one on the object, the other on the component. Image1's
  // four vertices remain.
  EXPECT_EQ(canvas->BuildDrawList().vertices().size(), 4u);
  images[0]->gameObject().SetActive(true);
  EXPECT_EQ(canvas->BuildDrawList().vertices().size(), 8u);
}

TEST_F(DrawList, ObjectsWithoutARectangleAreNotInterface) {
  GameObject& plain = root().CreateChild("Plain");
  Box(plain, "UnderPlain", {0, 0}, {10, 10});
  // UnderPlain has a rectangle of its own, but its parent has none, so the walk leaves out the
  // whole branch and the three images still make 12 vertices.
  EXPECT_EQ(canvas->BuildDrawList().vertices().size(), 12u);
}

TEST_F(DrawList, FilledImagesCoverTheirShare) {
  Image& bar = *images[0];
  // 200 by 50 gives a full area of 10000, which the expected areas below are shares of.
  bar.rectTransform().SetSizeDelta({200, 50});
  bar.SetType(Image::Type::Filled);
  struct FillCase {
    const char* name;
    Image::FillMethod method;
    Image::FillOrigin origin;
    float amount;
    float area;
  };
  const FillCase cases[] = {
      {"HalfFromLeft", Image::FillMethod::Horizontal, Image::FillOrigin::Left, 0.5f, 5000.0f},
      {"QuarterFromTop", Image::FillMethod::Vertical, Image::FillOrigin::Top, 0.25f, 2500.0f},
      {"Empty", Image::FillMethod::Horizontal, Image::FillOrigin::Left, 0.0f, 0.0f},
      {"RadialQuarter", Image::FillMethod::Radial360, Image::FillOrigin::Bottom, 0.25f, 2500.0f},
      // From the top, clockwise past the right edge to the ray 45 degrees below it: the upper-right
      // quarter and a trapezoid of 25 * (100 + 75) / 2 under it.
      {"RadialThreeEighths", Image::FillMethod::Radial360, Image::FillOrigin::Top, 0.375f, 4687.5f},
      {"RadialFull", Image::FillMethod::Radial360, Image::FillOrigin::Left, 1.0f, 10000.0f},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    bar.SetFillMethod(c.method);
    bar.SetFillOrigin(c.origin);
    bar.SetFillAmount(c.amount);
    canvas->BuildDrawList();
    EXPECT_NEAR(Area(bar.mesh()), c.area, 1.0f);
  }
  // Filling from the right keeps the right end.
  bar.SetFillMethod(Image::FillMethod::Horizontal);
  bar.SetFillOrigin(Image::FillOrigin::Right);
  bar.SetFillAmount(0.25f);
  const UiDrawList& list = canvas->BuildDrawList();
  const Rect r = Bounds(list.vertices(), 0, 4);
  // A quarter of 200 is 50, so the bar runs from 150 to 200.
  EXPECT_FLOAT_EQ(r.x, 150.0f);
  EXPECT_FLOAT_EQ(r.width, 50.0f);
  // NaN fails every ordered comparison and can slip through a plain clamp; the setter has to turn
  // it into 0.
  bar.SetFillAmount(std::nanf(""));
  EXPECT_EQ(bar.fillAmount(), 0.0f);
}

TEST_F(DrawList, ShapesKeepTheirCornersWhenStretched) {
  Image& pill = *images[0];
  pill.rectTransform().SetSizeDelta({300, 60});
  pill.SetShape(ShapeKind::RoundedRect, 12);
  canvas->BuildDrawList();
  // Nine pieces: corners of 12 units (the atlas' border), edges and middle stretched.
  EXPECT_EQ(pill.mesh().indices().size(), 9u * 6u);
  // The pieces add up to the full rectangle, so they neither overlap nor leave gaps.
  EXPECT_NEAR(Area(pill.mesh()), 300.0f * 60.0f, 1.0f);
  const Rect corner = Bounds(pill.mesh().vertices(), 0, 4);
  EXPECT_GT(corner.width, 0.0f);
  // 30 is half the pill's height; a wider square corner would run into the one above or below it.
  EXPECT_LT(corner.width, 30.0f);
  EXPECT_FLOAT_EQ(corner.width, corner.height);
}

TEST_F(DrawList, AtlasGrowthRebuildsEverything) {
  canvas->BuildDrawList();
  // Big shapes fill the small atlas until it grows and every earlier look-up moves.
  const uint64_t epoch = atlas.epoch();
  // The radius limit ends the loop after 240 if the atlas never grows, so the assertion below
  // fails instead of the test hanging.
  for (int radius = 40; atlas.epoch() == epoch && radius < 256; radius += 20) {
    images[0]->SetShape(ShapeKind::Circle, static_cast<float>(radius));
    canvas->BuildDrawList();
  }
  ASSERT_NE(atlas.epoch(), epoch);
  // Image2 was never touched, so its second rebuild can come only from the atlas having moved its
  // look-ups.
  EXPECT_GE(images[2]->rebuildCount(), 2u);
}

// Keeps what the base renderer hands over, in order.
class RecordingRenderer final : public Renderer {
 public:
  std::vector<const UiDrawList*> lists;

 protected:
  // The scene is submitted before the interface, so clearing here leaves the lists of the latest
  // Render() alone.
  void Submit(const RenderQueue&, const Camera&) override { lists.clear(); }
  // Keeps the address and not a copy, which lets the test compare it with each canvas' own list.
  // The canvases must outlive the recorder's use of it.
  void SubmitInterface(const UiDrawList& list) override { lists.push_back(&list); }
};

TEST_F(DrawList, RenderersDrawEveryCanvasOverTheSceneInSortOrder) {
  Canvas& top = UiBuilder::CreateCanvas("Top", 10);
  top.SetAtlas(atlas);
  Box(top.gameObject(), "Dialog", {0, 0}, {10, 10});
  Canvas& below = UiBuilder::CreateCanvas("Below", -10);
  below.SetAtlas(atlas);
  Box(below.gameObject(), "Backdrop", {0, 0}, {10, 10});
  UiBuilder::CreateCanvas("Empty", 5);  // nothing to draw: not handed over
  Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();

  RecordingRenderer renderer;
  // No test line builds these lists beforehand; Render() has to bring them up to date itself.
  renderer.Render(camera);
  ASSERT_EQ(renderer.lists.size(), 3u);
  EXPECT_EQ(renderer.lists[0], &below.drawList());
  EXPECT_EQ(renderer.lists[1], &canvas->drawList());
  EXPECT_EQ(renderer.lists[2], &top.drawList());
  EXPECT_EQ(renderer.stats().interfaceDrawCalls, 3u);
  // Five images in all, three on the fixture's canvas and one on each of the other two, at two
  // triangles each.
  EXPECT_EQ(renderer.stats().interfaceTriangles, 2u * 5u);
}

}  // namespace
}  // namespace platform::ui
