/*
 * Builds the street pieces as separate meshes: straight road, crossroad, tram track, ground and
 * lamp. The two road pieces share the class's widths and the two surface heights below, so their
 * edges meet when they are laid end to end. Flat markings are decals raised slightly above what
 * they lie on, since surfaces at the same height would flicker against each other. Repeated marks
 * are counted from the length and placed from the -z end.
 */
#include "world/models/RoadModels.h"

#include <cmath>

#include "platform/render/MeshBuilder.h"
#include "world/models/ModelParts.h"
#include "world/models/Palette.h"

namespace brickvale {
namespace {

using platform::MeshBuilder;
using platform::Vector3;

// Above the ground slab, whose top is y = 0, so the road surface isn't lost in the grass.
constexpr float kAsphaltTop = 0.03f;
constexpr float kSidewalkTop = 0.16f;

// Uses only x and z of `center`; the height is fixed so that the slab stands on y = 0 and ends at
// `kSidewalkTop`.
void Sidewalk(MeshBuilder& b, Vector3 center, float width, float depth) {
  b.SetColor(Palette::kSidewalk);
  b.Box({center.x, kSidewalkTop * 0.5f, center.z}, {width, kSidewalkTop, depth});
}

}  // namespace

std::shared_ptr<const platform::Mesh> RoadModels::BuildStraight(float length) {
  MeshBuilder b;
  b.SetColor(Palette::kAsphalt);
  ModelParts::Decal(b, {0, kAsphaltTop, 0}, kAsphaltWidth, length);
  // The middle of a sidewalk, measured from the road's axis: 2.0 + 0.6 = 2.6.
  const float edge = kAsphaltWidth * 0.5f + kSidewalkWidth * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    Sidewalk(b, {side * edge, 0, 0}, kSidewalkWidth, length);
    // The kerb: a lighter strip along the sidewalk's edge.
    b.SetColor(Palette::kKerb);
    // Centred at 2.07 and 0.14 wide, the strip starts exactly at the asphalt's edge, 2.0.
    ModelParts::Decal(b, {side * (kAsphaltWidth * 0.5f + 0.07f), kSidewalkTop + 0.002f, 0}, 0.14f, length);
  }
  // The dashed centre line, dashes centred so that pieces join without a gap in the rhythm.
  b.SetColor(Palette::kLineWhite);
  const float pitch = 2.0f;
  // Counts whole pitches only. A length of 6 gives dashes at z = -2, 0 and 2 with half a gap at
  // both ends, so two pieces join with a full gap. A length of 7 still gives three, with the spare
  // unit bare at the +z end, so lengths should be multiples of 2; below 2 there are no dashes.
  const int dashes = static_cast<int>(std::floor(length / pitch));
  for (int i = 0; i < dashes; ++i) {
    float z = -length * 0.5f + pitch * (static_cast<float>(i) + 0.5f);
    ModelParts::Decal(b, {0, kAsphaltTop + 0.005f, z}, 0.16f, 1.0f);
  }
  return b.Build("Road.Straight");
}

std::shared_ptr<const platform::Mesh> RoadModels::BuildCrossroad() {
  MeshBuilder b;
  b.SetColor(Palette::kAsphalt);
  // One strip covers the full width along x, and the loop adds only the two short arms along z.
  // Laid this way the asphalt pieces touch without overlapping at the same height.
  ModelParts::Decal(b, {0, kAsphaltTop, 0}, kWidth, kAsphaltWidth);
  for (float side : {-1.0f, 1.0f}) {
    ModelParts::Decal(b, {0, kAsphaltTop, side * (kAsphaltWidth + kSidewalkWidth) * 0.5f}, kAsphaltWidth,
                      kSidewalkWidth);
  }
  const float corner = kAsphaltWidth * 0.5f + kSidewalkWidth * 0.5f;
  for (float x : {-corner, corner}) {
    for (float z : {-corner, corner}) Sidewalk(b, {x, 0, z}, kSidewalkWidth, kSidewalkWidth);
  }
  // Zebra crossings over the four arms.
  b.SetColor(Palette::kLineWhite);
  for (int i = 0; i < 4; ++i) {
    // Stripe centres fall at -1.5, -0.5, 0.5 and 1.5, evenly across the 4 wide asphalt.
    float along = -kAsphaltWidth * 0.5f + 0.5f + 1.0f * static_cast<float>(i);
    for (float side : {-corner, corner}) {
      ModelParts::Decal(b, {along, kAsphaltTop + 0.005f, side}, 0.5f, kSidewalkWidth - 0.2f);
      // The same stripe with x and z swapped, for the arms along x.
      ModelParts::Decal(b, {side, kAsphaltTop + 0.005f, along}, kSidewalkWidth - 0.2f, 0.5f);
    }
  }
  return b.Build("Road.Crossroad");
}

std::shared_ptr<const platform::Mesh> RoadModels::BuildTramTrack(float length) {
  MeshBuilder b;
  b.SetColor(Palette::kGravel);
  b.TaperedBox({0, 0, 0}, {2.4f, 0.12f, length}, 2.0f, length);
  b.SetColor(Palette::kSleeper);
  const int sleepers = static_cast<int>(std::floor(length / 0.8f));
  for (int i = 0; i < sleepers; ++i) {
    // The ballast ends at 0.12, so the sleepers lie 0.005 above it. A length of 4 gives five, from
    // z = -1.6 to 1.6.
    ModelParts::Decal(b, {0, 0.125f, -length * 0.5f + 0.8f * (static_cast<float>(i) + 0.5f)}, 1.9f, 0.3f);
  }
  b.SetColor(Palette::kRail);
  for (float x : {-0.6f, 0.6f}) b.Box({x, 0.22f, 0}, {0.1f, 0.1f, length});
  return b.Build("TramTrack");
}

std::shared_ptr<const platform::Mesh> RoadModels::BuildGround(float width, float depth) {
  MeshBuilder b;
  b.SetColor(Palette::kGrass);
  b.Box({0, -0.25f, 0}, {width, 0.5f, depth});
  return b.Build("Ground");
}

std::shared_ptr<const platform::Mesh> RoadModels::BuildStreetLamp() {
  MeshBuilder b;
  b.SetColor(Palette::kDarkMetal);
  b.TaperedBox({0, 0, 0}, {0.24f, 0.3f, 0.24f}, 0.14f, 0.14f);
  b.Box({0, 1.6f, 0}, {0.1f, 2.6f, 0.1f});
  // The arm reaches from just behind the post to x = 0.55, so the lantern at 0.5 hangs towards +x;
  // whoever places the lamp has to turn it to face the road.
  b.Box({0.25f, 2.85f, 0}, {0.6f, 0.08f, 0.08f});
  b.SetColor(Palette::kHeadlight);
  b.TaperedBox({0.5f, 2.6f, 0}, {0.34f, 0.2f, 0.34f}, 0.26f, 0.26f);
  b.SetColor(Palette::kDarkMetal);
  b.TaperedBox({0.5f, 2.8f, 0}, {0.4f, 0.12f, 0.4f}, 0.1f, 0.1f);
  return b.Build("StreetLamp");
}

}  // namespace brickvale
