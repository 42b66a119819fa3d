#include "world/models/CitizenModels.h"

#include <string>

#include "platform/render/MeshBuilder.h"
#include "world/models/Palette.h"

namespace brickvale {
namespace {

using platform::MeshBuilder;
using platform::Vector3;
using Part = CitizenModels::Part;

constexpr float kHip = 0.4f;
constexpr float kLegSide = 0.08f;
constexpr float kShoulder = 0.72f;
constexpr float kArmSide = 0.21f;

struct Look {
  float scale;
  bool skirt;
  platform::Color hair;
  bool longHair;
  const char* name;
};

Look LookOf(CitizenModels::Kind kind) {
  switch (kind) {
    case CitizenModels::Kind::Woman:
      return {0.95f, true, Palette::kHairBlond, true, "Citizen.Woman"};
    case CitizenModels::Kind::Child:
      return {0.68f, false, Palette::kHair, false, "Citizen.Child"};
    case CitizenModels::Kind::Man:
      break;
  }
  return {1.0f, false, Palette::kHair, false, "Citizen.Man"};
}

// One leg or arm of a figure scaled by `s`: about its pivot when `part` asks for the limb alone,
// else where it stands on the whole figure.
void Leg(MeshBuilder& b, const Look& look, Vector3 at) {
  const float s = look.scale;
  b.SetColor(look.skirt ? Palette::kSkin : Palette::kDenim);
  b.Box(at + Vector3{0, -0.2f * s, 0}, {0.1f * s, 0.4f * s, 0.12f * s});
}
void Arm(MeshBuilder& b, const Look& look, Vector3 at) {
  const float s = look.scale;
  b.SetColor(Palette::kWhite, true);
  b.Box(at + Vector3{0, -0.16f * s, 0}, {0.08f * s, 0.32f * s, 0.1f * s});
}

// Body, head and hair, with the shirt reaching below the waist as a skirt when the look has one.
void Body(MeshBuilder& b, const Look& look) {
  const float s = look.scale;
  b.SetDetail(false);
  b.SetColor(Palette::kWhite, true);
  b.Box({0, 0.56f * s, 0}, {0.34f * s, 0.36f * s, 0.2f * s});
  b.SetDetail(true);
  if (look.skirt) b.TaperedBox({0, 0.26f * s, 0}, {0.42f * s, 0.16f * s, 0.28f * s}, 0.34f * s, 0.2f * s);
  b.SetColor(Palette::kSkin);
  b.SetDetail(false);
  b.Box({0, 0.9f * s, 0}, {0.3f * s, 0.3f * s, 0.28f * s});
  b.SetDetail(true);
  b.SetColor(look.hair);
  b.Box({0, 1.07f * s, -0.02f * s}, {0.33f * s, 0.08f * s, 0.33f * s});
  if (look.longHair) b.Box({0, 0.82f * s, -0.1f * s}, {0.3f * s, 0.26f * s, 0.1f * s});
}

}  // namespace

CitizenModels::Joints CitizenModels::JointsOf(Kind kind) {
  const float s = LookOf(kind).scale;
  return {kHip * s, kLegSide * s, kShoulder * s, kArmSide * s};
}

std::shared_ptr<const platform::Mesh> CitizenModels::Build(Kind kind, Part part) {
  const Look look = LookOf(kind);
  const Joints joints = JointsOf(kind);
  MeshBuilder b;
  // The shadow is the body and the head; legs, arms and hair are too thin to show in it.
  b.SetDetail(true);
  switch (part) {
    case Part::Leg:
      Leg(b, look, {});
      return b.Build(std::string(look.name) + ".Leg");
    case Part::Arm:
      Arm(b, look, {});
      return b.Build(std::string(look.name) + ".Arm");
    case Part::Body:
      Body(b, look);
      return b.Build(std::string(look.name) + ".Body");
    case Part::Whole:
      break;
  }
  for (float side : {-1.0f, 1.0f}) Leg(b, look, {side * joints.legSide, joints.hipHeight, 0});
  Body(b, look);
  b.SetDetail(true);
  for (float side : {-1.0f, 1.0f}) Arm(b, look, {side * joints.armSide, joints.shoulderHeight, 0});
  return b.Build(look.name);
}

}  // namespace brickvale
