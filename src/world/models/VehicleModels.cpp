/*
 * Builds the cars, a matching brake light overlay and the tram, all lying along z with the front
 * at +z. `Build` picks a body helper by kind; each helper adds wheels, a tinted body, dark glass
 * and then lamps, whose positions repeat the body's own half width and end planes.
 * `BuildBrakeLights` makes a separate mesh, so the lit lamps can be shown or hidden apart from the
 * car. It keeps its own table of lamp positions, which must be edited along with the `Lamps`
 * calls.
 */
#include "world/models/VehicleModels.h"

#include "platform/render/MeshBuilder.h"
#include "world/models/ModelParts.h"
#include "world/models/Palette.h"

namespace brickvale {
namespace {

using platform::MeshBuilder;

// Seen from above, wheels are dark blocks peeking out under the body: one block per axle, poking
// out on both sides, is all they need.
void Wheels(MeshBuilder& b, float halfTrack, float front, float rear, float radius) {
  // Blocks are centred one radius up, so they rest on y = 0. The extra 0.26 pushes them out past
  // the body: a half track of 0.52 gives 1.3 against the hatchback's 1.2, or 0.05 on each side.
  ModelParts::Detail detail(b);
  b.SetColor(Palette::kTyre);
  for (float z : {front, rear})
    b.Box({0, radius, z}, {halfTrack * 2.0f + 0.26f, radius * 2.0f, radius * 1.8f});
}

// Head lamps at the front, tail lamps at the back, bumpers on both.
void Lamps(MeshBuilder& b, float halfWidth, float front, float rear, float y) {
  using Facing = ModelParts::Facing;
  ModelParts::Detail detail(b);
  for (float side : {-1.0f, 1.0f}) {
    b.SetColor(Palette::kHeadlight);
    // Lamps are set in from the body's edge by a fixed amount, and `front` and `rear` must be the
    // z of the body's end faces, or the panels float or sink.
    ModelParts::WallPanel(b, {side * (halfWidth - 0.18f), y, front}, Facing::PlusZ, 0.22f, 0.14f, 0.01f);
    b.SetColor(Palette::kTaillight);
    ModelParts::WallPanel(b, {side * (halfWidth - 0.16f), y, rear}, Facing::MinusZ, 0.2f, 0.14f, 0.01f);
  }
  b.SetColor(Palette::kDarkMetal);
  ModelParts::WallPanel(b, {0, y - 0.16f, front}, Facing::PlusZ, halfWidth * 2.0f, 0.12f, 0.02f);
  ModelParts::WallPanel(b, {0, y - 0.16f, rear}, Facing::MinusZ, halfWidth * 2.0f, 0.12f, 0.02f);
}

void Hatchback(MeshBuilder& b) {
  const float hw = 0.6f;
  Wheels(b, 0.52f, 0.72f, -0.7f, 0.24f);
  b.SetColor(Palette::kWhite, true);
  // Ends at z = 1.15 and -1.15, the values passed to `Lamps` below; a change of length needs both,
  // and the brake light table too.
  b.Box({0, 0.5f, 0}, {hw * 2, 0.46f, 2.3f});
  b.SetColor(Palette::kGlassDark);
  b.TaperedBox({0, 0.73f, -0.15f}, {hw * 2 - 0.06f, 0.46f, 1.5f}, hw * 2 - 0.2f, 1.05f);
  b.SetColor(Palette::kWhite, true);
  // The glass ends at 1.19 and the roof starts at 1.18, a small overlap that closes the cabin.
  b.Box({0, 1.21f, -0.15f}, {hw * 2 - 0.18f, 0.06f, 1.08f});
  Lamps(b, hw, 1.15f, -1.15f, 0.6f);
}

void Sedan(MeshBuilder& b) {
  const float hw = 0.62f;
  Wheels(b, 0.54f, 0.85f, -0.85f, 0.25f);
  b.SetColor(Palette::kWhite, true);
  b.Box({0, 0.5f, 0}, {hw * 2, 0.44f, 2.7f});
  b.SetColor(Palette::kGlassDark);
  // The glass starts at 0.72, the body's top, and tapers from 1.45 to 0.85 in length, which slopes
  // both front and rear windows in one solid.
  b.TaperedBox({0, 0.72f, -0.1f}, {hw * 2 - 0.06f, 0.44f, 1.45f}, hw * 2 - 0.22f, 0.85f);
  b.SetColor(Palette::kWhite, true);
  b.Box({0, 1.18f, -0.1f}, {hw * 2 - 0.2f, 0.06f, 0.88f});
  Lamps(b, hw, 1.35f, -1.35f, 0.58f);
}

void Van(MeshBuilder& b) {
  const float hw = 0.65f;
  Wheels(b, 0.57f, 0.85f, -0.85f, 0.26f);
  b.SetColor(Palette::kWhite, true);
  // Shifted by 0.05, so the body runs from -1.3 to 1.4. That is why this van's two lamp planes
  // aren't symmetric.
  b.Box({0, 0.5f, 0.05f}, {hw * 2, 0.48f, 2.7f});
  b.Box({0, 1.14f, -0.3f}, {hw * 2, 0.82f, 2.0f});
  b.SetColor(Palette::kGlassDark);
  b.TaperedBox({0, 0.74f, 0.95f}, {hw * 2 - 0.08f, 0.7f, 0.7f}, hw * 2 - 0.16f, 0.2f);
  b.SetColor(Palette::kWhite);
  b.Box({0, 1.56f, -0.3f}, {hw * 2 - 0.2f, 0.04f, 1.9f});
  b.SetColor(Palette::kGlassDark);
  // Thin slabs centred on the side walls, so half their thickness, 0.02, shows outside.
  for (float side : {-1.0f, 1.0f}) b.Box({side * hw, 1.2f, 0.25f}, {0.04f, 0.4f, 0.7f});
  Lamps(b, hw, 1.4f, -1.3f, 0.6f);
}

void Pickup(MeshBuilder& b) {
  const float hw = 0.64f;
  Wheels(b, 0.56f, 0.85f, -0.85f, 0.27f);
  b.SetColor(Palette::kWhite, true);
  b.Box({0, 0.52f, 0}, {hw * 2, 0.46f, 2.8f});
  b.Box({0, 1.0f, 0.35f}, {hw * 2, 0.5f, 1.0f});
  b.SetColor(Palette::kGlassDark);
  // Only 0.02 wider than the cab but shorter along z, so the glass shows through the sides and
  // stays hidden at front and back.
  b.Box({0, 1.0f, 0.36f}, {hw * 2 + 0.02f, 0.3f, 0.8f});
  b.SetColor(Palette::kWhite, true);
  b.Box({0, 1.28f, 0.35f}, {hw * 2, 0.08f, 1.0f});
  // The open bed: a dark floor inside low tinted sides.
  ModelParts::Detail detail(b);
  b.SetColor(Palette::kDarkMetal);
  b.Box({0, 0.76f, -0.75f}, {hw * 2 - 0.16f, 0.02f, 1.2f});
  b.SetColor(Palette::kWhite, true);
  // Set in by half their thickness, the sides line up with the body's outer faces; they start at
  // 0.75, the body's top.
  for (float side : {-1.0f, 1.0f}) b.Box({side * (hw - 0.05f), 0.86f, -0.75f}, {0.1f, 0.22f, 1.3f});
  b.Box({0, 0.86f, -1.35f}, {hw * 2, 0.22f, 0.1f});
  b.SetColor(Palette::kWoodLight);
  b.Box({0.15f, 0.95f, -0.8f}, {0.6f, 0.35f, 0.5f});
  Lamps(b, hw, 1.4f, -1.4f, 0.62f);
}

}  // namespace

std::shared_ptr<const platform::Mesh> VehicleModels::Build(Kind kind) {
  MeshBuilder b;
  switch (kind) {
    case Kind::Hatchback:
      Hatchback(b);
      return b.Build("Car.Hatchback");
    case Kind::Sedan:
      Sedan(b);
      return b.Build("Car.Sedan");
    case Kind::Van:
      Van(b);
      return b.Build("Car.Van");
    case Kind::Pickup:
      Pickup(b);
      return b.Build("Car.Pickup");
  }
  // Only a value outside the four kinds arrives here, with no shapes added.
  return b.Build("Car");
}

std::shared_ptr<const platform::Mesh> VehicleModels::BuildBrakeLights(Kind kind) {
  struct Rear {
    float halfWidth, z, y;
  };
  // Where each kind's tail lamps sit (see Lamps above).
  constexpr Rear kRears[kKindCount] = {
      {0.6f, -1.15f, 0.6f}, {0.62f, -1.35f, 0.58f}, {0.65f, -1.3f, 0.6f}, {0.64f, -1.4f, 0.62f}};
  // The table is indexed by the kind's number, so its rows must stay in enum order, and `kind`
  // must be a real kind since no range check is made.
  const Rear rear = kRears[static_cast<int>(kind)];
  MeshBuilder b;
  b.SetColor(Palette::kBrakeLight);
  for (float side : {-1.0f, 1.0f}) {
    // Uses the same 0.16 inset as the tail lamps but a larger panel, 0.3 by 0.2 against 0.2 by
    // 0.14, placed 0.012 further back so that it covers them without sharing their plane.
    ModelParts::WallPanel(b, {side * (rear.halfWidth - 0.16f), rear.y, rear.z - 0.012f},
                          ModelParts::Facing::MinusZ, 0.3f, 0.2f, 0.02f);
  }
  return b.Build("Car.BrakeLights");
}

std::shared_ptr<const platform::Mesh> VehicleModels::BuildTram() {
  MeshBuilder b;
  const float hw = 1.1f, length = 9.0f;
  b.SetColor(Palette::kDarkMetal);
  for (float z : {-2.8f, 2.8f}) b.Box({0, 0.25f, z}, {1.6f, 0.5f, 1.6f});
  // Body: a tinted lower half, a band of windows, a white roof with its pantograph.
  b.SetColor(Palette::kWhite, true);
  // The layers stack without gaps: trucks to 0.5, this body to 1.4, windows to 2.1, the upper band
  // to 2.34, then the roof.
  b.Box({0, 0.95f, 0}, {hw * 2, 0.9f, length});
  b.SetColor(Palette::kGlassDark);
  b.Box({0, 1.75f, 0}, {hw * 2 - 0.04f, 0.7f, length - 0.3f});
  b.SetColor(Palette::kWhite);
  // Seven pillars, 1.25 apart from z = -3.75 to 3.75, cut the single glass block into separate
  // windows. They are wider than the glass, so they show on both sides.
  for (int i = -3; i <= 3; ++i)
    b.Box({0, 1.75f, static_cast<float>(i) * 1.25f}, {hw * 2 + 0.02f, 0.7f, 0.14f});
  b.SetColor(Palette::kWhite, true);
  b.Box({0, 2.22f, 0}, {hw * 2, 0.24f, length});
  b.SetColor(Palette::kWhite);
  b.TaperedBox({0, 2.34f, 0}, {hw * 2 - 0.2f, 0.16f, length - 0.6f}, hw * 2 - 0.6f, length - 1.4f);
  b.SetColor(Palette::kDarkMetal);
  b.Box({0, 2.62f, 0.5f}, {0.8f, 0.06f, 0.9f});
  b.Box({0, 2.85f, 0.5f}, {1.2f, 0.04f, 0.1f});
  // The mast runs from about 2.6 to 2.85, joining the pantograph's base to the bar above it.
  b.Box({0, 2.72f, 0.5f}, {0.05f, 0.25f, 0.05f});
  b.SetColor(Palette::kFlowerYellow);
  // The same strip goes on both ends, standing 0.03 out from the body, so the tram looks alike in
  // either direction.
  b.Box({0, 1.0f, length * 0.5f + 0.01f}, {hw * 2 - 0.3f, 0.3f, 0.04f});
  b.Box({0, 1.0f, -length * 0.5f - 0.01f}, {hw * 2 - 0.3f, 0.3f, 0.04f});
  return b.Build("Tram");
}

}  // namespace brickvale
