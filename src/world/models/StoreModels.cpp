/*
 * Builds one shop mesh per `Style`. `Build` hands a fresh builder to the matching helper, which
 * lays the paved base, raises the walls on its 0.2 high top, and then hangs windows, doors and
 * awnings from a shared `front` value, the z of the street wall. Signs and other parts set with a
 * second argument of true are the tinted ones. Since `w`, `d` and `h` drive the walls and roof but
 * many fittings have fixed positions, resizing a shop means checking those by hand.
 */
#include "world/models/StoreModels.h"

#include "platform/render/MeshBuilder.h"
#include "world/models/ModelParts.h"
#include "world/models/Palette.h"

namespace brickvale {
namespace {

using platform::MeshBuilder;
using platform::Vector3;
using Facing = ModelParts::Facing;

// The slab is shifted towards -z and made deeper than the shop, which leaves a terrace in front.
// With a depth of 3.8 it runs from z = -2.7 to 2.1, while the front wall stands at -1.6.
void Base(MeshBuilder& b, float width, float depth) {
  b.SetColor(Palette::kSidewalk);
  b.Box({0, 0.1f, -0.3f}, {width + 0.6f, 0.2f, depth + 1.0f});
}

// A little round table under a parasol.
void CafeTable(MeshBuilder& b, Vector3 at) {
  ModelParts::Detail detail(b);
  b.SetColor(Palette::kWhite);
  b.Cylinder(at, 0.06f, 0.06f, 0.7f, 4);
  b.Cylinder(at + Vector3{0, 0.62f, 0}, 0.38f, 0.38f, 0.06f, 6);
  b.SetColor(Palette::kWhite, true);
  // The parasol is a shallow cone from 1.45 to 1.8 above `at`; the pole, added last, ends at 1.5,
  // just inside it.
  b.Cylinder(at + Vector3{0, 1.45f, 0}, 0.85f, 0.05f, 0.35f, 6);
  b.SetColor(Palette::kWhite);
  b.Cylinder(at + Vector3{0, 0.7f, 0}, 0.04f, 0.04f, 0.8f, 4);
}

void Cafe(MeshBuilder& b) {
  const float w = 4.6f, d = 3.8f, h = 3.0f;
  Base(b, w, d);
  b.SetColor(Palette::kRose);
  // A box is placed by its centre, so half the height is added to the base's 0.2: the walls run
  // from 0.2 to 3.2.
  b.Box({0, 0.2f + h * 0.5f, 0.3f}, {w, h, d});
  b.SetColor(Palette::kWhite);
  b.Box({0, 0.2f + h + 0.1f, 0.3f}, {w + 0.2f, 0.2f, d + 0.2f});
  // Half the depth in front of the body's centre at 0.3: 0.3 - 1.9 = -1.6. The body's z offset and
  // this 0.3 must change together, or the fittings leave the wall.
  const float front = 0.3f - d * 0.5f;
  ModelParts::ShopWindow(b, {-0.8f, 1.35f, front}, Facing::MinusZ, 2.4f, 1.5f);
  ModelParts::Door(b, {1.4f, 0.2f, front}, Facing::MinusZ, 0.9f, 1.8f, Palette::kWood);
  ModelParts::Awning(b, {0, 2.55f, front}, Facing::MinusZ, w - 0.2f, 1.0f, 0.45f, 8);
  ModelParts::Window(b, {-w * 0.5f, 1.6f, 0.6f}, Facing::MinusX, 1.2f, 0.9f);
  ModelParts::Window(b, {w * 0.5f, 1.6f, 0.6f}, Facing::PlusX, 1.2f, 0.9f);
  // A coffee cup on the roof: the sign the street knows the café by.
  b.SetColor(Palette::kWhite);
  b.Cylinder({0.0f, 0.2f + h + 0.2f, 0.6f}, 0.55f, 0.75f, 0.9f, 10);
  b.SetColor(Palette::kWood);
  // The coffee sits 0.02 above the cup's rim and is narrower than it, 0.68 against 0.75, so a
  // white ring stays visible around it.
  b.Cylinder({0.0f, 0.2f + h + 1.08f, 0.6f}, 0.68f, 0.68f, 0.04f, 10);
  b.SetColor(Palette::kWhite);
  b.Box({0.78f, 0.2f + h + 0.62f, 0.6f}, {0.2f, 0.45f, 0.14f});
  // Tables stand at the base's top, y = 0.2, on the terrace between the front wall and the slab's
  // edge at -2.7.
  CafeTable(b, {-1.3f, 0.2f, -2.4f});
  CafeTable(b, {0.9f, 0.2f, -2.5f});
}

void Grocery(MeshBuilder& b) {
  const float w = 5.0f, d = 3.8f, h = 3.1f;
  Base(b, w, d);
  b.SetColor(Palette::kSky);
  b.Box({0, 0.2f + h * 0.5f, 0.3f}, {w, h, d});
  b.SetColor(Palette::kWhite);
  b.Box({0, 0.2f + h + 0.1f, 0.3f}, {w + 0.2f, 0.2f, d + 0.2f});
  const float front = 0.3f - d * 0.5f;
  // The name board along the top of the front.
  b.SetColor(Palette::kWhite, true);
  b.Box({0, 0.2f + h + 0.5f, front + 0.1f}, {w - 0.6f, 0.8f, 0.2f});
  b.SetColor(Palette::kWhite);
  // Reaches 0.07 in front of the wall plane, while the tinted board behind it stops at that plane,
  // so the white panel shows against a tinted frame.
  b.Box({0, 0.2f + h + 0.5f, front - 0.02f}, {w - 1.4f, 0.34f, 0.1f});
  ModelParts::ShopWindow(b, {-1.2f, 1.35f, front}, Facing::MinusZ, 2.0f, 1.5f);
  ModelParts::ShopWindow(b, {1.5f, 1.35f, front}, Facing::MinusZ, 1.4f, 1.5f);
  ModelParts::Door(b, {0.3f, 0.2f, front}, Facing::MinusZ, 0.9f, 1.8f, Palette::kGlassDark);
  ModelParts::Awning(b, {0, 2.55f, front}, Facing::MinusZ, w - 0.2f, 0.9f, 0.4f, 10);
  // Crates of fruit out front.
  const platform::Color fruit[] = {Palette::kFlowerRed, Palette::kOrange, Palette::kLeafLight,
                                   Palette::kFlowerYellow};
  // Lives until the function returns, so the metal box on the roof is added within its scope as
  // well as the crates.
  ModelParts::Detail detail(b);
  for (int i = 0; i < 4; ++i) {
    // The extra 2.1 from the third crate on leaves the doorway clear: centres fall at -2.0, -1.38,
    // 1.34 and 1.96, with the door between -0.15 and 0.75.
    float x = -2.0f + 0.62f * static_cast<float>(i) + (i > 1 ? 2.1f : 0.0f);
    b.SetColor(Palette::kWoodLight);
    b.Box({x, 0.45f, front - 0.45f}, {0.56f, 0.5f, 0.5f});
    b.SetColor(fruit[i]);
    // The fruit spans 0.69 to 0.79 and the crate ends at 0.7, so only a thin layer shows above it.
    b.Box({x, 0.74f, front - 0.45f}, {0.46f, 0.1f, 0.4f});
  }
  b.SetColor(Palette::kMetal);
  b.Box({-1.2f, 0.2f + h + 0.35f, 1.2f}, {1.0f, 0.5f, 0.8f});
}

void Boutique(MeshBuilder& b) {
  const float w = 4.0f, d = 3.8f, h = 4.4f;
  Base(b, w, d);
  b.SetColor(Palette::kCream);
  b.Box({0, 0.2f + h * 0.5f, 0.3f}, {w, h, d});
  const float front = 0.3f - d * 0.5f;
  // A tinted shop front band and a cornice with a curved pediment.
  b.SetColor(Palette::kWhite, true);
  // The band's outer face lies at `front` - 0.12, which is why the shop window and door below are
  // set there and not at `front`; at the wall plane they would be buried in the band.
  b.Box({0, 1.35f, front - 0.05f}, {w + 0.1f, 2.3f, 0.14f});
  b.SetColor(Palette::kWhite);
  b.Box({0, 0.2f + h + 0.12f, 0.3f}, {w + 0.3f, 0.24f, d + 0.3f});
  b.SetColor(Palette::kWhite, true);
  b.Box({0, 0.2f + h + 0.5f, front + 0.15f}, {1.8f, 0.55f, 0.22f});
  b.SetColor(Palette::kGold);
  // Centred on the wall plane, the flattened ball sinks its back into the pediment, which begins
  // 0.04 behind that plane.
  b.Sphere({0, 0.2f + h + 0.5f, front + 0.0f}, {0.2f, 0.2f, 0.1f}, 3, 8);
  ModelParts::ShopWindow(b, {-0.9f, 1.3f, front - 0.12f}, Facing::MinusZ, 1.6f, 1.5f);
  ModelParts::Door(b, {1.05f, 0.2f, front - 0.12f}, Facing::MinusZ, 0.8f, 1.8f, Palette::kWhite);
  for (float x : {-1.0f, 1.0f}) {
    ModelParts::Window(b, {x, 3.4f, front}, Facing::MinusZ, 0.9f, 1.1f);
    b.SetColor(Palette::kLeafDark);
    b.Box({x, 2.75f, front - 0.16f}, {0.95f, 0.14f, 0.22f});
    b.SetColor(Palette::kFlowerYellow);
    // The flowers start at 2.82, exactly where the greenery of the window box ends.
    b.Box({x, 2.86f, front - 0.16f}, {0.8f, 0.08f, 0.14f});
  }
  for (float z : {-0.3f, 1.1f}) {
    ModelParts::Window(b, {-w * 0.5f, 3.4f, z}, Facing::MinusX, 0.8f, 1.0f);
    ModelParts::Window(b, {w * 0.5f, 3.4f, z}, Facing::PlusX, 0.8f, 1.0f);
  }
  // Potted bay trees either side of the door.
  ModelParts::Detail detail(b);
  // The door spans 0.65 to 1.45, so pots at 0.35 and 1.8 leave it free.
  for (float x : {0.35f, 1.8f}) {
    b.SetColor(Palette::kTerracotta);
    b.Cylinder({x, 0.2f, front - 0.45f}, 0.16f, 0.2f, 0.35f, 6);
    b.SetColor(Palette::kLeaf);
    b.Sphere({x, 0.85f, front - 0.45f}, {0.28f, 0.34f, 0.28f}, 3, 6);
  }
}

}  // namespace

std::shared_ptr<const platform::Mesh> StoreModels::Build(Style style) {
  MeshBuilder b;
  switch (style) {
    case Style::Cafe:
      Cafe(b);
      return b.Build("Store.Cafe");
    case Style::Grocery:
      Grocery(b);
      return b.Build("Store.Grocery");
    case Style::Boutique:
      Boutique(b);
      return b.Build("Store.Boutique");
  }
  // Only a value outside the three styles gets here, and it yields a mesh with nothing added.
  return b.Build("Store");
}

}  // namespace brickvale
