/*
 * Builds the house meshes out of boxes, roofs and the shared wall pieces. Build makes a fresh
 * MeshBuilder, lets one function per style add its geometry, and names the result. The builder's
 * current colour and tint flag carry over from one call to the next, and the helpers change them
 * without putting them back, so each part sets its own colour just before it is drawn. Heights are
 * counted from the top of the base at y = 0.2, which is why 0.2f turns up in nearly every
 * position.
 */
#include "world/models/HouseModels.h"

#include <cmath>
#include <numbers>

#include "platform/render/MeshBuilder.h"
#include "world/models/ModelParts.h"
#include "world/models/Palette.h"

namespace brickvale {
namespace {

using platform::Matrix4x4;
using platform::MeshBuilder;
using platform::Quaternion;
using platform::Vector3;
using Facing = ModelParts::Facing;

// A low plinth under every house: it lifts the walls off the grass like a toy on its base.
void Plinth(MeshBuilder& b, float width, float depth) {
  // Box is placed by its centre, so 0.1 puts the plinth between y = 0 and 0.2. It stands out 0.15
  // beyond the walls on each side.
  b.SetColor(Palette::kStone);
  b.Box({0, 0.1f, 0}, {width + 0.3f, 0.2f, depth + 0.3f});
}

// A pitched roof over a `width` (x) by `depth` (z) wall top at `base`: two tinted slabs meeting at
// a ridge along x, over gable ends in the walls' colour.
void PitchedRoof(MeshBuilder& b, Vector3 base, float width, float depth, float height, float overhang,
                 platform::Color wall) {
  b.SetColor(wall);
  b.GableRoof(base, {width, height, depth});
  // The slope is taken from the wall to the ridge and then carried on past the wall by the
  // overhang. On the cottage, half is 1.8 and height 1.7, so slope is about 0.94; run is 2.1, and
  // the eave ends about 1.98 below the ridge, 0.28 lower than the wall top.
  const float half = depth * 0.5f, slope = height / half, run = half + overhang;
  // Pythagoras over the run and the drop gives the slab's length along the slope: about 2.89 for
  // the cottage, tilted by about 43 degrees.
  const float length = std::sqrt(run * run + run * slope * run * slope);
  const float angle = std::atan(slope) * 180.0f / std::numbers::pi_v<float>;
  const float thickness = 0.16f;
  b.SetColor(Palette::kWhite, true);
  for (float side : {-1.0f, 1.0f}) {
    // The slab's middle lies on the roof line halfway from the ridge to the eave.
    Vector3 middle = base + Vector3{0, height - run * slope * 0.5f, side * run * 0.5f};
    // The box is built flat around zero, tilted about x, then moved into place. The sign of `side`
    // makes each slab fall away from the ridge; with the same sign on both, one would rise towards
    // its eave.
    b.PushTransform(Matrix4x4::Translate(middle) * Matrix4x4::Rotate(Quaternion::Euler(side * angle, 0, 0)));
    b.Box({0, 0, 0}, {width + overhang * 2.0f, thickness, length});
    b.PopTransform();
  }
}

// `base` is the foot of the shaft, and callers sink it below the roof line so that no gap shows on
// the slope. On the cottage the foot is 0.5 above the wall top, while the roof at z = 0.7 is about
// 1.04 above it.
void Chimney(MeshBuilder& b, Vector3 base, float height) {
  b.SetColor(Palette::kTerracotta);
  b.Box(base + Vector3{0, height * 0.5f, 0}, {0.45f, height, 0.45f});
  b.SetColor(Palette::kDarkMetal);
  b.Box(base + Vector3{0, height + 0.04f, 0}, {0.55f, 0.08f, 0.55f});
}

// The middle is 0.8 of the radius above `at` and the half height 0.85, so the ball dips slightly
// below `at` instead of touching it at one point.
void Shrub(MeshBuilder& b, Vector3 at, float radius) {
  b.SetColor(Palette::kLeafDark);
  b.Sphere(at + Vector3{0, radius * 0.8f, 0}, {radius, radius * 0.85f, radius}, 3, 6);
}

void Cottage(MeshBuilder& b) {
  const float w = 4.2f, d = 3.6f, h = 2.5f;
  Plinth(b, w, d);
  b.SetColor(Palette::kCream);
  b.Box({0, 0.2f + h * 0.5f, 0}, {w, h, d});
  // The roof starts at 0.2 + h, the top of the walls. Changing `h` moves the roof and the chimney
  // with it, but the windows have fixed heights.
  PitchedRoof(b, {0, 0.2f + h, 0}, w, d, 1.7f, 0.3f, Palette::kCream);
  Chimney(b, {1.2f, 0.2f + h + 0.5f, 0.7f}, 1.6f);
  ModelParts::Door(b, {-0.7f, 0.2f, -d * 0.5f}, Facing::MinusZ, 0.8f, 1.5f, Palette::kWood);
  ModelParts::Window(b, {0.9f, 1.5f, -d * 0.5f}, Facing::MinusZ, 1.0f, 0.9f);
  ModelParts::Window(b, {-w * 0.5f, 1.5f, -0.6f}, Facing::MinusX, 0.9f, 0.9f);
  ModelParts::Window(b, {-w * 0.5f, 1.5f, 0.8f}, Facing::MinusX, 0.9f, 0.9f);
  ModelParts::Window(b, {w * 0.5f, 1.5f, 0.0f}, Facing::PlusX, 0.9f, 0.9f);
  ModelParts::Window(b, {0.0f, 1.5f, d * 0.5f}, Facing::PlusZ, 1.0f, 0.9f);
  Shrub(b, {1.9f, 0.2f, -2.1f}, 0.45f);
  Shrub(b, {-1.8f, 0.2f, -2.2f}, 0.35f);
}

void Townhouse(MeshBuilder& b) {
  const float w = 3.4f, d = 3.6f, h = 4.6f;
  Plinth(b, w, d);
  b.SetColor(Palette::kPeach);
  b.Box({0, 0.2f + h * 0.5f, 0}, {w, h, d});
  b.SetColor(Palette::kWhite);
  // Runs from y = 2.47 to 2.63, between the windows centred at 1.4 and 3.6, and stands 0.05 out
  // from the walls all round.
  b.Box({0, 0.2f + 2.35f, 0}, {w + 0.1f, 0.16f, d + 0.1f});  // the band between the floors
  PitchedRoof(b, {0, 0.2f + h, 0}, w, d, 2.0f, 0.25f, Palette::kPeach);
  // A dormer on the front slope.
  b.SetColor(Palette::kWhite);
  // The dormer's front is at z = -0.95 - 0.45 = -1.4, where its window is placed. Its back, at z =
  // -0.5, lies under the main slope, which is about 1.44 above the wall top there against the
  // box's 1.0, so it needs no join.
  b.Box({0, 0.2f + h + 0.55f, -0.95f}, {1.0f, 0.9f, 0.9f});
  PitchedRoof(b, {0, 0.2f + h + 1.0f, -0.95f}, 1.0f, 0.9f, 0.4f, 0.12f, Palette::kWhite);
  ModelParts::Window(b, {0, 0.2f + h + 0.5f, -1.4f}, Facing::MinusZ, 0.55f, 0.5f);
  ModelParts::Door(b, {0.6f, 0.2f, -d * 0.5f}, Facing::MinusZ, 0.8f, 1.6f, Palette::Rgb(70, 120, 170));
  ModelParts::Window(b, {-0.8f, 1.4f, -d * 0.5f}, Facing::MinusZ, 0.8f, 0.9f);
  for (float x : {-0.8f, 0.8f}) ModelParts::Window(b, {x, 3.6f, -d * 0.5f}, Facing::MinusZ, 0.8f, 1.0f);
  for (float y : {1.4f, 3.6f}) {
    ModelParts::Window(b, {-w * 0.5f, y, 0.0f}, Facing::MinusX, 0.8f, 0.9f);
    ModelParts::Window(b, {w * 0.5f, y, 0.0f}, Facing::PlusX, 0.8f, 0.9f);
    ModelParts::Window(b, {0.0f, y, d * 0.5f}, Facing::PlusZ, 0.8f, 0.9f);
  }
  // Flower boxes under the upper windows.
  b.SetColor(Palette::kFlowerRed);
  for (float x : {-0.8f, 0.8f}) b.Box({x, 3.0f, -d * 0.5f - 0.16f}, {0.85f, 0.16f, 0.2f});
  Chimney(b, {-0.9f, 0.2f + h + 0.6f, 0.8f}, 1.5f);
}

void Bungalow(MeshBuilder& b) {
  const float w = 5.0f, d = 3.8f, h = 2.2f;
  Plinth(b, w, d);
  b.SetColor(Palette::kMint);
  b.Box({0, 0.2f + h * 0.5f, 0}, {w, h, d});
  b.SetColor(Palette::kWhite, true);
  // A hipped roof in one piece: it is placed by the wall top, not by its centre, overhangs the
  // walls by 0.3 and narrows to a 2.6 by 0.5 top.
  b.TaperedBox({0, 0.2f + h, 0}, {w + 0.6f, 1.5f, d + 0.6f}, 2.6f, 0.5f);
  // A porch: a deck, two posts and a little roof of its own.
  b.SetColor(Palette::kWoodLight);
  b.Box({-0.9f, 0.25f, -d * 0.5f - 0.6f}, {2.4f, 0.12f, 1.2f});
  b.SetColor(Palette::kWhite);
  // The posts stand 1.05 either side of the porch's middle at x = -0.9 and end at y = 2.3, where
  // the porch roof begins.
  for (float x : {-1.95f, 0.15f}) b.Box({x, 0.2f + 1.05f, -d * 0.5f - 1.05f}, {0.14f, 2.1f, 0.14f});
  // The same white as the posts but with the tint on, so the porch roof takes the colour of the
  // main roof.
  b.SetColor(Palette::kWhite, true);
  // Reaches 0.1 into the front wall, so no slit shows between the two.
  b.TaperedBox({-0.9f, 0.2f + 2.1f, -d * 0.5f - 0.55f}, {2.6f, 0.35f, 1.3f}, 2.4f, 0.9f);
  ModelParts::Door(b, {-0.9f, 0.2f, -d * 0.5f}, Facing::MinusZ, 0.8f, 1.5f, Palette::kWood);
  ModelParts::Window(b, {1.3f, 1.4f, -d * 0.5f}, Facing::MinusZ, 1.4f, 0.8f);
  ModelParts::Window(b, {-w * 0.5f, 1.4f, 0.2f}, Facing::MinusX, 1.2f, 0.8f);
  ModelParts::Window(b, {w * 0.5f, 1.4f, 0.2f}, Facing::PlusX, 1.2f, 0.8f);
  ModelParts::Window(b, {0.8f, 1.4f, d * 0.5f}, Facing::PlusZ, 1.2f, 0.8f);
  Shrub(b, {2.3f, 0.2f, -2.4f}, 0.4f);
  Shrub(b, {1.5f, 0.2f, -2.5f}, 0.32f);
}

void Villa(MeshBuilder& b) {
  // Two white blocks with flat roofs, tall windows and a pool beside them.
  b.SetColor(Palette::kStone);
  b.Box({0, 0.1f, 0}, {5.6f, 0.2f, 5.0f});
  b.SetColor(Palette::kWhite);
  // The main block covers x -2.7 to 1.5 and z -1.1 to 2.3; the wing below covers x 0.5 to 2.7 and
  // z -2.2 to 0.4. They overlap, which hides the join. The windows further down repeat these faces
  // as plain numbers, so moving a block means moving its windows too.
  b.Box({-0.6f, 0.2f + 1.6f, 0.6f}, {4.2f, 3.2f, 3.4f});
  b.Box({1.6f, 0.2f + 1.2f, -0.9f}, {2.2f, 2.4f, 2.6f});
  b.SetColor(Palette::kWhite, true);
  // Each roof slab rests on its block's wall top, at 3.4 and 2.6, and juts out 0.1 all round.
  b.Box({-0.6f, 0.2f + 3.3f, 0.6f}, {4.4f, 0.2f, 3.6f});
  b.Box({1.6f, 0.2f + 2.5f, -0.9f}, {2.4f, 0.2f, 2.8f});
  b.SetColor(Palette::kWoodLight);
  b.Box({-0.6f, 0.2f + 1.0f, -1.12f}, {2.2f, 2.0f, 0.08f});  // a wooden panel beside the door
  ModelParts::Door(b, {0.0f, 0.2f, -1.1f}, Facing::MinusZ, 0.8f, 1.7f, Palette::kDarkMetal);
  ModelParts::ShopWindow(b, {-1.4f, 2.6f, -1.1f}, Facing::MinusZ, 2.2f, 0.9f);
  ModelParts::ShopWindow(b, {1.6f, 1.3f, -2.2f}, Facing::MinusZ, 1.6f, 1.5f);
  ModelParts::ShopWindow(b, {-2.7f, 1.9f, 0.6f}, Facing::MinusX, 2.4f, 1.6f);
  ModelParts::ShopWindow(b, {2.7f, 1.3f, -0.9f}, Facing::PlusX, 1.6f, 1.4f);
  ModelParts::ShopWindow(b, {-0.6f, 1.9f, 2.3f}, Facing::PlusZ, 2.6f, 1.4f);
  // The pool in front of the wing, with its rim.
  b.SetColor(Palette::kWhite);
  b.Box({-1.6f, 0.24f, -2.0f}, {2.2f, 0.08f, 1.1f});
  b.SetColor(Palette::kWater);
  // Smaller than the white box by 0.15 on each side, which leaves the rim, and 0.02 higher, so the
  // two tops do not share a plane and flicker.
  b.Box({-1.6f, 0.26f, -2.0f}, {1.9f, 0.08f, 0.8f});
  Shrub(b, {2.5f, 0.2f, 2.2f}, 0.45f);
}

void Apartments(MeshBuilder& b) {
  const float w = 4.6f, d = 4.4f, h = 7.2f;
  Plinth(b, w, d);
  b.SetColor(Palette::kLemon);
  b.Box({0, 0.2f + h * 0.5f, 0}, {w, h, d});
  b.SetColor(Palette::kWhite, true);
  b.Box({0, 0.2f + h + 0.12f, 0}, {w + 0.2f, 0.24f, d + 0.2f});
  b.SetColor(Palette::kConcrete);
  // Lies on the tinted slab, whose top is at 7.64, and stops 0.3 short of its edge so the roof
  // colour shows as a border.
  b.Box({0, 0.2f + h + 0.3f, 0}, {w - 0.4f, 0.12f, d - 0.4f});
  // What stands on a flat roof: a water tank and a vent.
  b.SetColor(Palette::kMetal);
  // The tank is placed by its foot, at 7.76, the top of the concrete.
  b.Cylinder({1.1f, 0.2f + h + 0.36f, 0.9f}, 0.5f, 0.5f, 0.9f, 8);
  b.SetColor(Palette::kDarkMetal);
  b.Box({-1.2f, 0.2f + h + 0.6f, 0.6f}, {0.8f, 0.5f, 0.7f});
  b.SetColor(Palette::kWhite, true);
  // Bands only between storeys, at y = 2.6 and 5.0: the plinth and the roof slab already mark the
  // bottom and the top.
  for (int floor = 1; floor < 3; ++floor) {
    b.Box({0, 0.2f + 2.4f * static_cast<float>(floor), 0}, {w + 0.08f, 0.14f, d + 0.08f});
  }
  ModelParts::Door(b, {0.0f, 0.2f, -d * 0.5f}, Facing::MinusZ, 1.1f, 1.7f, Palette::kGlassDark);
  for (int floor = 0; floor < 3; ++floor) {
    // Each storey is 2.4 high, so the window centres come to 1.45, 3.85 and 6.25.
    float y = 1.45f + 2.4f * static_cast<float>(floor);
    for (float x : {-1.5f, 1.5f}) ModelParts::Window(b, {x, y, -d * 0.5f}, Facing::MinusZ, 0.8f, 1.0f);
    // On the ground floor the front door takes the middle place.
    if (floor > 0) ModelParts::Window(b, {0.0f, y, -d * 0.5f}, Facing::MinusZ, 0.8f, 1.0f);
    for (float z : {-1.2f, 0.0f, 1.2f}) {
      ModelParts::Window(b, {-w * 0.5f, y, z}, Facing::MinusX, 0.7f, 1.0f);
      ModelParts::Window(b, {w * 0.5f, y, z}, Facing::PlusX, 0.7f, 1.0f);
    }
    for (float x : {-1.2f, 0.0f, 1.2f}) ModelParts::Window(b, {x, y, d * 0.5f}, Facing::PlusZ, 0.7f, 1.0f);
    if (floor > 0) {
      // Balconies with their railings on the front.
      b.SetColor(Palette::kWhite);
      for (float x : {-1.5f, 1.5f}) {
        b.Box({x, y - 0.72f, -d * 0.5f - 0.35f}, {1.2f, 0.1f, 0.7f});
        // The railing's lower edge is at y - 0.675, just inside the deck, whose top is at y -
        // 0.67, so they meet without a gap.
        b.Box({x, y - 0.45f, -d * 0.5f - 0.68f}, {1.2f, 0.45f, 0.06f});
      }
    }
  }
}

}  // namespace

std::shared_ptr<const platform::Mesh> HouseModels::Build(Style style) {
  MeshBuilder b;
  switch (style) {
    case Style::Cottage:
      Cottage(b);
      return b.Build("House.Cottage");
    case Style::Townhouse:
      Townhouse(b);
      return b.Build("House.Townhouse");
    case Style::Bungalow:
      Bungalow(b);
      return b.Build("House.Bungalow");
    case Style::Villa:
      Villa(b);
      return b.Build("House.Villa");
    case Style::Apartments:
      Apartments(b);
      return b.Build("House.Apartments");
  }
  // A value outside the enumeration gives a mesh with nothing added to it, not a null pointer.
  return b.Build("House");
}

}  // namespace brickvale
