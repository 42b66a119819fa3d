/*
 * Builds one low-poly plant mesh per `Kind`. `Build` picks a helper by kind; the helper adds
 * coloured solids to the one `MeshBuilder` it is handed, and `Build` then turns that builder into
 * a named mesh. The colour set last applies to the shapes that follow, so each `SetColor` has to
 * come before its solids. Solids overlap on purpose, which hides the seams between trunk, leaves
 * and soil.
 */
#include "world/models/NatureModels.h"

#include "platform/render/MeshBuilder.h"
#include "world/models/ModelParts.h"
#include "world/models/Palette.h"

namespace brickvale {
namespace {

using platform::MeshBuilder;

void RoundTree(MeshBuilder& b) {
  b.SetColor(Palette::kTrunk);
  b.Cylinder({0, 0, 0}, 0.2f, 0.14f, 1.6f, 5);
  b.SetColor(Palette::kLeaf);
  b.Sphere({0, 2.3f, 0}, {1.15f, 1.05f, 1.15f}, 3, 7);
  b.SetColor(Palette::kLeafLight);
  b.Sphere({0.35f, 2.85f, -0.3f}, {0.7f, 0.6f, 0.7f}, 3, 5);
  b.SetColor(Palette::kLeafDark);
  b.Sphere({-0.55f, 1.85f, 0.45f}, {0.65f, 0.55f, 0.65f}, 3, 5);
}

void Pine(MeshBuilder& b) {
  b.SetColor(Palette::kTrunk);
  b.Cylinder({0, 0, 0}, 0.18f, 0.14f, 1.0f, 6);
  const float radii[] = {1.1f, 0.85f, 0.6f};
  for (int i = 0; i < 3; ++i) {
    b.SetColor(i == 1 ? Palette::kLeaf : Palette::kLeafDark);
    // Cones start at 0.8, 1.7 and 2.6 and are 1.5 tall, so each tier covers the tip of the one
    // below and the last ends at 4.1. The lowest begins under the trunk's top at 1.0, which leaves
    // no gap.
    b.Cylinder({0, 0.8f + 0.9f * static_cast<float>(i), 0}, radii[i], 0.0f, 1.5f, 7);
  }
}

void Bush(MeshBuilder& b) {
  b.SetColor(Palette::kLeafDark);
  b.Sphere({0, 0.5f, 0}, {0.6f, 0.5f, 0.6f}, 3, 6);
  b.SetColor(Palette::kLeaf);
  b.Sphere({0.45f, 0.38f, 0.2f}, {0.42f, 0.38f, 0.42f}, 3, 6);
  b.Sphere({-0.4f, 0.34f, -0.2f}, {0.4f, 0.34f, 0.4f}, 3, 6);
}

void FlowerBed(MeshBuilder& b) {
  b.SetColor(Palette::kWoodLight);
  b.Box({0, 0.15f, 0}, {2.0f, 0.3f, 1.0f});
  b.SetColor(Palette::kDirt);
  b.Box({0, 0.31f, 0}, {1.8f, 0.04f, 0.8f});
  const platform::Color flowers[] = {Palette::kFlowerRed, Palette::kFlowerYellow, Palette::kWhite};
  ModelParts::Detail detail(b);
  for (int i = 0; i < 8; ++i) {
    // Eight stems run from x = -0.75 to about 0.75, inside the 1.8 wide soil, and alternate
    // between two rows.
    float x = -0.75f + 0.214f * static_cast<float>(i);
    float z = (i % 2 == 0) ? -0.18f : 0.18f;
    b.SetColor(Palette::kLeafDark);
    b.Box({x, 0.42f, z}, {0.06f, 0.2f, 0.06f});
    b.SetColor(flowers[i % 3]);
    b.Sphere({x, 0.56f, z}, {0.12f, 0.1f, 0.12f}, 2, 5);
  }
}

}  // namespace

std::shared_ptr<const platform::Mesh> NatureModels::Build(Kind kind) {
  MeshBuilder b;
  switch (kind) {
    case Kind::RoundTree:
      RoundTree(b);
      return b.Build("Tree.Round");
    case Kind::Pine:
      Pine(b);
      return b.Build("Tree.Pine");
    case Kind::Bush:
      Bush(b);
      return b.Build("Bush");
    case Kind::FlowerBed:
      FlowerBed(b);
      return b.Build("FlowerBed");
  }
  // Reached only by a value outside the four kinds; nothing has been added to the builder by then.
  return b.Build("Nature");
}

}  // namespace brickvale
