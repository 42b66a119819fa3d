/*
 * Builds three city landmarks, each in one function that fills its own MeshBuilder from the ground
 * up and returns the named mesh. Positions are chained: the top of one piece is the foot of the
 * next, so a changed height has to be followed upwards. Colour, tint and the pushed transform are
 * builder state, so each part sets its colour first and each push is matched by a pop before
 * untransformed parts follow.
 */
#include "world/models/LandmarkModels.h"

#include <cmath>
#include <numbers>

#include "platform/render/MeshBuilder.h"
#include "world/models/ModelParts.h"
#include "world/models/Palette.h"

namespace brickvale {

using platform::Matrix4x4;
using platform::MeshBuilder;
using platform::Quaternion;
using platform::Vector3;
using Facing = ModelParts::Facing;

std::shared_ptr<const platform::Mesh> LandmarkModels::BuildBank() {
  MeshBuilder b;
  const float w = 7.0f, d = 5.0f, h = 3.6f;
  // Three steps up to a colonnade, the hall behind it, a pediment with the golden coin.
  b.SetColor(Palette::kStone);
  for (int i = 0; i < 3; ++i) {
    // The lowest step is the widest: `grow` goes 0.8, 0.4, 0, and the tops come to 0.24, 0.48 and
    // 0.72. The last is the `floor` used below, so the two must change together.
    float grow = 0.4f * static_cast<float>(2 - i);
    b.Box({0, 0.12f + 0.24f * static_cast<float>(i), -0.2f}, {w + 0.6f + grow, 0.24f, d + 1.6f + grow});
  }
  const float floor = 0.72f;
  b.SetColor(Palette::kCream);
  b.Box({0, floor + h * 0.5f, 0.4f}, {w - 0.6f, h, d - 1.0f});
  b.SetColor(Palette::kWhite);
  for (int i = 0; i < 6; ++i) {
    // Six columns leave five gaps, hence the division by 5: x runs from -2.95 to 2.95 in steps of
    // 1.18.
    float x = -w * 0.5f + 0.55f + static_cast<float>(i) * (w - 1.1f) / 5.0f;
    b.Cylinder({x, floor, -d * 0.5f + 0.1f}, 0.26f, 0.22f, h, 8);
    b.Box({x, floor + 0.08f, -d * 0.5f + 0.1f}, {0.6f, 0.16f, 0.6f});
    b.Box({x, floor + h - 0.08f, -d * 0.5f + 0.1f}, {0.6f, 0.16f, 0.6f});
  }
  b.SetColor(Palette::kWhite);
  // Reaches from z = -2.9 to 2.5, far enough to cover both the columns and the hall behind them.
  b.Box({0, floor + h + 0.2f, -0.2f}, {w + 0.2f, 0.4f, d + 0.4f});
  // The pediment is a gable turned to face the front.
  b.PushTransform(Matrix4x4::Translate({0, floor + h + 0.4f, -0.2f}) *
                  Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)));
  b.SetColor(Palette::kSlate);
  // GableRoof runs its ridge along x, so after the quarter turn the first size is the depth of the
  // building and the last its width.
  b.GableRoof({0, 0, 0}, {d + 0.4f, 1.4f, w + 0.2f});
  b.PopTransform();
  // The tympanum: a cream triangle just in front of the roof's end, inside a slate border.
  const float roofFront = -0.2f - (d + 0.4f) * 0.5f - 0.02f, roofBase = floor + h + 0.4f;
  b.SetColor(Palette::kCream);
  // The triangle is smaller than the slate gable, which leaves the border, and 0.02 in front of
  // it, so the two do not flicker. The last point lies out in front and tells which side is seen.
  b.Triangle({-w * 0.5f + 0.5f, roofBase + 0.12f, roofFront}, {w * 0.5f - 0.5f, roofBase + 0.12f, roofFront},
             {0, roofBase + 1.15f, roofFront}, {0, roofBase + 0.5f, roofFront - 1.0f});
  b.PushTransform(Matrix4x4::Translate({0, roofBase + 0.5f, roofFront - 0.02f}) *
                  Matrix4x4::Rotate(Quaternion::Euler(90, 0, 0)));
  b.SetColor(Palette::kGold);
  // The quarter turn about x lays the cylinder's axis along z, with local -y towards the front.
  // The coin reaches -0.08 and the darker disc -0.12, so the disc stands out by 0.04.
  b.Cylinder({0, -0.08f, 0}, 0.34f, 0.34f, 0.16f, 12);
  b.SetColor(Palette::kGoldDark);
  b.Cylinder({0, -0.12f, 0}, 0.22f, 0.22f, 0.08f, 12);
  b.PopTransform();
  ModelParts::Door(b, {0, floor, -d * 0.5f + 1.0f}, Facing::MinusZ, 1.3f, 2.2f, Palette::kWood);
  for (float x : {-2.2f, 2.2f})
    ModelParts::Window(b, {x, floor + 1.8f, -d * 0.5f + 1.0f}, Facing::MinusZ, 0.8f, 1.5f);
  for (float z : {-0.2f, 1.6f}) {
    // The hall is 0.6 narrower than `w`, which puts its side walls at x = -3.2 and 3.2.
    ModelParts::Window(b, {-w * 0.5f + 0.3f, floor + 1.8f, z}, Facing::MinusX, 0.8f, 1.5f);
    ModelParts::Window(b, {w * 0.5f - 0.3f, floor + 1.8f, z}, Facing::PlusX, 0.8f, 1.5f);
  }
  return b.Build("Bank");
}

std::shared_ptr<const platform::Mesh> LandmarkModels::BuildFlag() {
  MeshBuilder b;
  b.SetColor(Palette::kStone);
  b.Box({0, 0.2f, 0}, {1.6f, 0.4f, 1.6f});
  b.Box({0, 0.55f, 0}, {1.0f, 0.3f, 1.0f});
  b.SetColor(Palette::kWhite);
  // The pole runs from the plinth's top at 0.7 up to 7.0, and the ball around 7.1 covers its end.
  b.Cylinder({0, 0.7f, 0}, 0.08f, 0.06f, 6.3f, 6);
  b.SetColor(Palette::kGold);
  b.Sphere({0, 7.1f, 0}, {0.18f, 0.18f, 0.18f}, 3, 6);
  // The cloth waves in three panels, each turned a little from the last.
  b.SetKeepDownFaces(true);
  const float panel = 0.85f, top = 6.9f, height = 1.6f;
  // The hinge where the next panel starts; the first is at the pole's surface, halfway down the
  // cloth.
  Vector3 at{0.06f, top - height * 0.5f, 0};
  const float angles[] = {12.0f, -16.0f, 14.0f};
  for (int i = 0; i < 3; ++i) {
    float radians = angles[i] * std::numbers::pi_v<float> / 180.0f;
    Vector3 direction{std::cos(radians), 0, std::sin(radians)};
    // A panel is centred half its length along its direction. The angle is negated because a
    // positive turn about y swings +x towards -z, while `direction` counts angles towards +z.
    b.PushTransform(Matrix4x4::Translate(at + direction * (panel * 0.5f)) *
                    Matrix4x4::Rotate(Quaternion::Euler(0, -angles[i], 0)));
    b.SetColor(Palette::kWhite, true);
    b.Box({0, 0, 0}, {panel + 0.02f, height, 0.06f});
    b.SetColor(Palette::kWhite);
    // Thicker than the cloth by 0.01, so the untinted stripe shows on both faces.
    b.Box({0, 0, 0}, {panel + 0.03f, height * 0.28f, 0.07f});
    b.PopTransform();
    // Moves the hinge to this panel's far end, so the panels form one chain whatever their angles.
    at += direction * panel;
  }
  return b.Build("Flag");
}

std::shared_ptr<const platform::Mesh> LandmarkModels::BuildTramStation() {
  MeshBuilder b;
  const float length = 12.0f;
  b.SetColor(Palette::kConcrete);
  b.Box({0, 0.3f, 0}, {3.2f, 0.6f, length});
  b.SetColor(Palette::kLineYellow);
  b.Box({-1.45f, 0.61f, 0}, {0.2f, 0.02f, length});
  // The shelter: posts, a tinted canopy, a glass back wall, a bench and the name sign.
  b.SetColor(Palette::kDarkMetal);
  for (float z : {-3.5f, 0.0f, 3.5f}) {
    // The posts end at y = 3.2, where the canopy is placed.
    b.Box({0.9f, 0.6f + 1.3f, z}, {0.14f, 2.6f, 0.14f});
  }
  b.SetColor(Palette::kWhite, true);
  b.TaperedBox({0.2f, 3.2f, 0}, {2.8f, 0.25f, 8.6f}, 2.6f, 8.4f);
  b.SetColor(Palette::kGlass);
  b.Box({1.3f, 0.6f + 1.1f, 0}, {0.06f, 2.0f, 7.0f});
  b.SetColor(Palette::kWoodLight);
  // The seat is 0.4 to 0.5 above the platform and fits between the posts at z = -3.5 and 0.
  b.Box({0.9f, 1.05f, -1.7f}, {0.5f, 0.1f, 2.2f});
  b.Box({1.1f, 1.35f, -1.7f}, {0.1f, 0.5f, 2.2f});
  b.SetColor(Palette::kDarkMetal);
  b.Box({0.0f, 2.7f, 4.9f}, {0.1f, 1.8f, 0.1f});
  b.SetColor(Palette::kWhite, true);
  b.Box({0.0f, 3.6f, 4.9f}, {0.16f, 0.6f, 1.4f});
  b.SetColor(Palette::kWhite);
  // Lies against the sign's -x face, the side towards the track.
  b.Box({-0.1f, 3.6f, 4.9f}, {0.04f, 0.3f, 1.1f});
  return b.Build("TramStation");
}

}  // namespace brickvale
