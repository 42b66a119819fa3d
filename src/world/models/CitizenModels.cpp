#include "world/models/CitizenModels.h"

#include "platform/render/MeshBuilder.h"
#include "world/models/Palette.h"

namespace brickvale {
namespace {

using platform::MeshBuilder;

// Legs, body, arms and head of a figure scaled by `s`, with the shirt reaching `skirt` below the
// waist (0 for trousers).
void Figure(MeshBuilder& b, float s, bool skirt, platform::Color hair, bool longHair) {
  // The shadow is the body and the head; legs, arms and hair are too thin to show in it.
  b.SetDetail(true);
  b.SetColor(skirt ? Palette::kSkin : Palette::kDenim);
  for (float x : {-0.08f, 0.08f}) b.Box({x * s, 0.2f * s, 0}, {0.1f * s, 0.4f * s, 0.12f * s});
  b.SetDetail(false);
  b.SetColor(Palette::kWhite, true);
  b.Box({0, 0.56f * s, 0}, {0.34f * s, 0.36f * s, 0.2f * s});
  b.SetDetail(true);
  if (skirt) b.TaperedBox({0, 0.26f * s, 0}, {0.42f * s, 0.16f * s, 0.28f * s}, 0.34f * s, 0.2f * s);
  for (float x : {-0.21f, 0.21f}) b.Box({x * s, 0.56f * s, 0}, {0.08f * s, 0.32f * s, 0.1f * s});
  b.SetColor(Palette::kSkin);
  b.SetDetail(false);
  b.Box({0, 0.9f * s, 0}, {0.3f * s, 0.3f * s, 0.28f * s});
  b.SetDetail(true);
  b.SetColor(hair);
  b.Box({0, 1.07f * s, -0.02f * s}, {0.33f * s, 0.08f * s, 0.33f * s});
  if (longHair) b.Box({0, 0.82f * s, -0.1f * s}, {0.3f * s, 0.26f * s, 0.1f * s});
}

}  // namespace

std::shared_ptr<const platform::Mesh> CitizenModels::Build(Kind kind) {
  MeshBuilder b;
  switch (kind) {
    case Kind::Man:
      Figure(b, 1.0f, false, Palette::kHair, false);
      return b.Build("Citizen.Man");
    case Kind::Woman:
      Figure(b, 0.95f, true, Palette::kHairBlond, true);
      return b.Build("Citizen.Woman");
    case Kind::Child:
      Figure(b, 0.68f, false, Palette::kHair, false);
      return b.Build("Citizen.Child");
  }
  return b.Build("Citizen");
}

}  // namespace brickvale
