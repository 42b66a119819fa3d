/*
 * Builds the plot marker, the coin sign and the warning cone as three independent meshes from
 * boxes and cylinders. Sizes come from `kPlotSize` and `kCoinHeight`, so most parts follow when
 * those change. Boxes are placed by their centre, cylinders by the middle of their base, which is
 * why the heights are written differently for the two.
 */
#include "world/models/PlotModels.h"

#include "platform/render/MeshBuilder.h"
#include "world/models/Palette.h"

namespace brickvale {

using platform::Matrix4x4;
using platform::MeshBuilder;
using platform::Quaternion;

std::shared_ptr<const platform::Mesh> PlotModels::BuildEmptyPlot() {
  MeshBuilder b;
  const float half = kPlotSize * 0.5f;
  b.SetColor(Palette::kGrassDark);
  b.Box({0, 0.04f, 0}, {kPlotSize, 0.08f, kPlotSize});
  b.SetColor(Palette::kDirt);
  // The dirt tops out at 0.12 against the grass's 0.08, and is 0.8 narrower, which leaves a 0.4
  // grass border on each side.
  b.Box({0, 0.07f, 0}, {kPlotSize - 0.8f, 0.1f, kPlotSize - 0.8f});
  // Stakes at the corners and along the sides, joined by a white rope.
  b.SetColor(Palette::kWoodLight);
  for (float x : {-half + 0.2f, 0.0f, half - 0.2f}) {
    for (float z : {-half + 0.2f, 0.0f, half - 0.2f}) {
      // Skips the middle of the 3 x 3 grid, leaving eight stakes. The exact comparison works
      // because the middle value is the literal 0.0f.
      if (x == 0.0f && z == 0.0f) continue;
      b.Box({x, 0.35f, z}, {0.14f, 0.6f, 0.14f});
    }
  }
  b.SetColor(Palette::kWhite);
  for (float side : {-half + 0.2f, half - 0.2f}) {
    // Ropes are 5.6 long, the distance between the corner stakes' centres at -2.8 and 2.8, so
    // their ends vanish inside the stakes.
    b.Box({0, 0.55f, side}, {kPlotSize - 0.4f, 0.05f, 0.05f});
    b.Box({side, 0.55f, 0}, {0.05f, 0.05f, kPlotSize - 0.4f});
  }
  return b.Build("Plot.Empty");
}

std::shared_ptr<const platform::Mesh> PlotModels::BuildCoinSign() {
  MeshBuilder b;
  b.SetKeepDownFaces(true);
  // The coin stands on its rim facing -z: a thick disc with a raised rim and a bar across its face.
  b.PushTransform(Matrix4x4::Translate({0, kCoinHeight, 0}) * Matrix4x4::Rotate(Quaternion::Euler(90, 0, 0)));
  b.SetColor(Palette::kGoldDark);
  b.Cylinder({0, -0.14f, 0}, 0.95f, 0.95f, 0.28f, 12);
  b.SetColor(Palette::kGold);
  b.SetDetail(true);
  // Starting at half the height below the origin centres the disc on it. This one is narrower but
  // thicker, so it reaches 0.04 past the wider disc on both faces.
  b.Cylinder({0, -0.18f, 0}, 0.78f, 0.78f, 0.36f, 12);
  // The bars and glint below use upright coordinates, so the coin's quarter turn must be undone
  // first.
  b.PopTransform();
  b.SetColor(Palette::kGoldDark);
  for (float side : {-1.0f, 1.0f}) {
    // The bars span 0.17 to 0.23 from the middle, just biting into the disc's face at 0.18 so that
    // no gap shows.
    b.Box({0, kCoinHeight, side * 0.2f}, {0.22f, 0.9f, 0.06f});
    b.Box({0, kCoinHeight + 0.32f, side * 0.2f}, {0.5f, 0.16f, 0.06f});
    b.Box({0, kCoinHeight - 0.32f, side * 0.2f}, {0.5f, 0.16f, 0.06f});
  }
  b.SetColor(Palette::kWhite);
  b.Box({-0.42f, kCoinHeight + 0.4f, -0.19f}, {0.14f, 0.14f, 0.04f});  // the glint
  // Its stand: a thin post on a little base.
  b.SetDetail(false);
  b.SetColor(Palette::kWoodLight);
  b.Box({0, 0.05f, 0}, {0.5f, 0.1f, 0.5f});
  b.Box({0, 0.7f, 0}, {0.1f, 1.2f, 0.1f});
  return b.Build("Plot.CoinSign");
}

std::shared_ptr<const platform::Mesh> PlotModels::BuildWarningCone() {
  MeshBuilder b;
  b.SetColor(Palette::kOrange);
  b.Box({0, 0.06f, 0}, {0.9f, 0.12f, 0.9f});
  b.Cylinder({0, 0.12f, 0}, 0.38f, 0.27f, 0.34f, 10);
  b.SetColor(Palette::kWhite);
  // Each band starts where the last one ends and repeats its top radius: 0.12 + 0.34 = 0.46 at
  // 0.27, then 0.46 + 0.24 = 0.7 at 0.19. Change one and its neighbour must follow.
  b.Cylinder({0, 0.46f, 0}, 0.27f, 0.19f, 0.24f, 10);
  b.SetColor(Palette::kOrange);
  b.Cylinder({0, 0.7f, 0}, 0.19f, 0.04f, 0.45f, 10);
  return b.Build("WarningCone");
}

}  // namespace brickvale
