/*
 * Adds windows, doors, awnings and flat markings to a mesh that a caller is building. The larger
 * pieces are made from WallPanel, WallBox and Decal, which turn a wall's facing into positions and
 * sizes. Each piece except WallBox holds a Detail guard; the guards nest, and the outermost
 * restores the caller's setting. The colour is not restored, so a caller must set its own again
 * before drawing more.
 */
#include "world/models/ModelParts.h"

#include "world/models/Palette.h"

namespace brickvale {

using platform::Color;
using platform::MeshBuilder;
using platform::Vector3;

Vector3 ModelParts::Normal(Facing facing) {
  switch (facing) {
    case Facing::PlusX:
      return {1, 0, 0};
    case Facing::MinusX:
      return {-1, 0, 0};
    case Facing::PlusZ:
      return {0, 0, 1};
    case Facing::MinusZ:
      return {0, 0, -1};
  }
  return {0, 0, 1};
}

void ModelParts::WallBox(MeshBuilder& b, Vector3 center, Facing facing, float width, float height,
                         float depth) {
  // A wall facing along z runs along x, and the other way round, so the width and depth change
  // places.
  bool alongX = facing == Facing::PlusZ || facing == Facing::MinusZ;
  b.Box(center, alongX ? Vector3{width, height, depth} : Vector3{depth, height, width});
}

void ModelParts::WallPanel(MeshBuilder& b, Vector3 center, Facing facing, float width, float height,
                           float lift) {
  Detail detail(b);
  Vector3 n = Normal(facing);
  bool alongX = facing == Facing::PlusZ || facing == Facing::MinusZ;
  Vector3 across = alongX ? Vector3{width * 0.5f, 0, 0} : Vector3{0, 0, width * 0.5f};
  Vector3 up{0, height * 0.5f, 0};
  Vector3 c = center + n * lift;
  // The corners go round in the same order for all four facings; the last point, one unit out from
  // the wall, decides which side is seen.
  b.Quad(c - across - up, c + across - up, c + across + up, c - across + up, c + n);
}

void ModelParts::Decal(MeshBuilder& b, Vector3 center, float width, float depth) {
  Detail detail(b);
  float x = width * 0.5f, z = depth * 0.5f;
  // There is no lift here, so the caller has to pass a centre slightly above the surface it
  // covers.
  b.Quad(center + Vector3{-x, 0, -z}, center + Vector3{x, 0, -z}, center + Vector3{x, 0, z},
         center + Vector3{-x, 0, z}, center + Vector3{0, 1, 0});
}

void ModelParts::Window(MeshBuilder& b, Vector3 center, Facing facing, float width, float height) {
  Detail detail(b);
  Vector3 n = Normal(facing);
  b.SetColor(Palette::kWhite);
  // The layers lie 0.02, 0.03 and 0.04 out from the wall, so none shares a plane with another and
  // flickers. The white one is 0.16 larger than the glass, which leaves a frame 0.08 wide.
  WallPanel(b, center, facing, width + 0.16f, height + 0.16f, 0.02f);
  b.SetColor(Palette::kGlass);
  WallPanel(b, center, facing, width, height, 0.03f);
  b.SetColor(Palette::kWhite);
  WallPanel(b, center, facing, 0.05f, height, 0.04f);  // the mullion
  // The sill: its top and its front, all that shows of a ledge from above.
  Vector3 sill = center + Vector3{0, -height * 0.5f - 0.05f, 0};
  bool alongX = facing == Facing::PlusZ || facing == Facing::MinusZ;
  // The top reaches from the wall to 0.16 out, and the front panel hangs from that edge, so
  // together they look like a solid ledge.
  Decal(b, sill + n * 0.08f, alongX ? width + 0.24f : 0.16f, alongX ? 0.16f : width + 0.24f);
  WallPanel(b, sill + Vector3{0, -0.04f, 0}, facing, width + 0.24f, 0.08f, 0.16f);
}

void ModelParts::Door(MeshBuilder& b, Vector3 base, Facing facing, float width, float height, Color color) {
  Detail detail(b);
  Vector3 n = Normal(facing);
  b.SetColor(Palette::kWhite);
  // Raised by half of the extra 0.08, so the frame shows at the sides and the top but starts level
  // with the threshold.
  WallPanel(b, base + Vector3{0, height * 0.5f + 0.04f, 0}, facing, width + 0.16f, height + 0.08f, 0.02f);
  b.SetColor(color);
  WallPanel(b, base + Vector3{0, height * 0.5f, 0}, facing, width, height, 0.03f);
  b.SetColor(Palette::kGold);
  WallPanel(b, base + Vector3{width * 0.3f, height * 0.5f, 0}, facing, 0.07f, 0.07f, 0.04f);
  b.SetColor(Palette::kStone);
  // WallBox sinks half its depth into the wall; moving the step out by 0.2, half of 0.4, puts it
  // wholly in front. The lamp below does the same with 0.05.
  WallBox(b, base + Vector3{0, 0.05f, 0} + n * 0.2f, facing, width + 0.4f, 0.1f, 0.4f);
  b.SetColor(Palette::kHeadlight);
  WallBox(b, base + Vector3{0, height + 0.22f, 0} + n * 0.05f, facing, 0.14f, 0.14f, 0.1f);
}

void ModelParts::ShopWindow(MeshBuilder& b, Vector3 center, Facing facing, float width, float height) {
  Detail detail(b);
  bool alongX = facing == Facing::PlusZ || facing == Facing::MinusZ;
  Vector3 tangent = alongX ? Vector3{1, 0, 0} : Vector3{0, 0, 1};
  b.SetColor(Palette::kDarkMetal);
  WallPanel(b, center, facing, width + 0.14f, height + 0.14f, 0.02f);
  b.SetColor(Palette::kGlass);
  WallPanel(b, center, facing, width, height, 0.03f);
  b.SetColor(Palette::kDarkMetal);
  // A width of exactly 2.0 still gets two panes.
  const int panes = width > 2.0f ? 3 : 2;
  for (int i = 1; i < panes; ++i) {
    // Only the inner divisions get a bar, as the frame closes the ends: a width of 2.2 gives three
    // panes, with bars about 0.37 either side of the middle.
    float offset = -width * 0.5f + width * static_cast<float>(i) / static_cast<float>(panes);
    WallPanel(b, center + tangent * offset, facing, 0.06f, height, 0.04f);
  }
}

void ModelParts::Awning(MeshBuilder& b, Vector3 top, Facing facing, float width, float depth, float drop,
                        int stripes) {
  Detail detail(b);
  Vector3 n = Normal(facing);
  bool alongX = facing == Facing::PlusZ || facing == Facing::MinusZ;
  Vector3 tangent = alongX ? Vector3{1, 0, 0} : Vector3{0, 0, 1};
  float stripe = width / static_cast<float>(stripes);
  for (int i = 0; i < stripes; ++i) {
    // Even stripes are tinted, so an odd count ends in the tint on both sides.
    b.SetColor(Palette::kWhite, i % 2 == 0);
    float start = -width * 0.5f + stripe * static_cast<float>(i);
    Vector3 a = top + tangent * start;
    Vector3 c = top + tangent * (start + stripe);
    // The outer edge is `depth` away from the wall and `drop` lower than the top.
    Vector3 aOut = a + n * depth + Vector3{0, -drop, 0};
    Vector3 cOut = c + n * depth + Vector3{0, -drop, 0};
    // Above the slope, a little out: the side the sun and the camera see.
    Vector3 above = Vector3::Midpoint(a, cOut) + Vector3{0, 1, 0} + n * 0.5f;
    b.Quad(a, c, cOut, aOut, above);
    // The valance hanging from the front edge.
    Vector3 hang{0, -0.22f, 0};
    // Hangs straight down 0.22 and faces away from the wall.
    b.Quad(aOut, cOut, cOut + hang, aOut + hang, Vector3::Midpoint(aOut, cOut) + n);
  }
}

}  // namespace brickvale
