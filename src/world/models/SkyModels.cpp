/*
 * Builds the plane, its propeller and the package as three separate meshes. All three keep their
 * downward faces, because they are seen in the air from below. White set with a second argument of
 * true marks the tinted parts, and plain white stays white. Transforms are pushed around the few
 * shapes that need turning and popped straight after, so later shapes use the mesh's own axes.
 */
#include "world/models/SkyModels.h"

#include "platform/render/MeshBuilder.h"
#include "world/models/Palette.h"

namespace brickvale {

using platform::Matrix4x4;
using platform::MeshBuilder;
using platform::Quaternion;

std::shared_ptr<const platform::Mesh> SkyModels::BuildPlane() {
  MeshBuilder b;
  b.SetKeepDownFaces(true);  // seen from below too, as it banks
  // The fuselage: a cylinder laid along z that narrows to the tail.
  b.PushTransform(Matrix4x4::Rotate(Quaternion::Euler(90, 0, 0)));
  b.SetColor(Palette::kWhite, true);
  // After the quarter turn local y runs along z, so the sections read as z ranges: tail -2.5 to
  // -1.2, body -1.2 to 1.8, nose 1.8 to 2.6, hub 2.6 to 2.8. Radii match at the joins between
  // tail, body and nose.
  b.Cylinder({0, -1.2f, 0}, 0.48f, 0.48f, 3.0f, 8);
  b.Cylinder({0, -2.5f, 0}, 0.16f, 0.48f, 1.3f, 8);
  b.SetColor(Palette::kWhite);
  b.Cylinder({0, 1.8f, 0}, 0.48f, 0.3f, 0.8f, 8);
  b.SetColor(Palette::kDarkMetal);
  b.Cylinder({0, 2.6f, 0}, 0.16f, 0.05f, 0.2f, 8);
  b.PopTransform();
  // Wings with white tips, the tail plane and the fin.
  b.SetColor(Palette::kWhite, true);
  b.Box({0, 0.05f, 0.5f}, {6.0f, 0.12f, 1.1f});
  b.SetColor(Palette::kWhite);
  // The tips are slightly larger than the wing in each direction and end at 3.01, so they wrap its
  // ends instead of sharing faces with it.
  for (float side : {-1.0f, 1.0f}) b.Box({side * 2.85f, 0.05f, 0.5f}, {0.32f, 0.14f, 1.12f});
  b.SetColor(Palette::kWhite, true);
  b.Box({0, 0.1f, -2.35f}, {2.2f, 0.1f, 0.7f});
  b.TaperedBox({0, 0.2f, -2.45f}, {0.12f, 1.1f, 0.9f}, 0.1f, 0.45f);
  b.SetColor(Palette::kGlassDark);
  b.Box({0, 0.46f, 1.1f}, {0.6f, 0.3f, 0.9f});
  b.SetColor(Palette::kDarkMetal);
  for (float side : {-1.0f, 1.0f}) b.Cylinder({side * 0.6f, -0.75f, 0.6f}, 0.04f, 0.04f, 0.4f, 4);
  b.SetColor(Palette::kTyre);
  for (float side : {-1.0f, 1.0f}) b.CylinderX({side * 0.6f, -0.8f, 0.6f}, 0.16f, 0.1f, 8);
  return b.Build("Plane");
}

std::shared_ptr<const platform::Mesh> SkyModels::BuildPropeller() {
  MeshBuilder b;
  b.SetKeepDownFaces(true);
  b.SetColor(Palette::kDarkMetal);
  // Both blades are centred on the origin, so turning the mesh about z spins it in place.
  b.Box({0, 0, 0}, {2.0f, 0.16f, 0.06f});
  b.Box({0, 0, 0}, {0.16f, 2.0f, 0.06f});
  b.SetColor(Palette::kGold);
  b.Box({0, 0, 0.02f}, {0.2f, 0.2f, 0.1f});
  return b.Build("Propeller");
}

std::shared_ptr<const platform::Mesh> SkyModels::BuildPackage() {
  MeshBuilder b;
  b.SetKeepDownFaces(true);
  const float s = 0.9f;
  b.SetColor(Palette::kKraft);
  b.Box({0, s * 0.5f, 0}, {s, s, s});
  b.SetColor(Palette::kWhite, true);
  // The ribbons are 0.04 larger than the box, so they stand 0.02 proud of each face they cross.
  b.Box({0, s * 0.5f, 0}, {s + 0.04f, s + 0.04f, 0.16f});
  b.Box({0, s * 0.5f, 0}, {0.16f, s + 0.04f, s + 0.04f});
  // The bow on top.
  for (float side : {-1.0f, 1.0f}) {
    // The rightmost matrix acts first: a loop tilts about its own centre, then moves to its side.
    // `side` flips both offset and angle, making the pair mirror images.
    b.PushTransform(Matrix4x4::Translate({side * 0.14f, s + 0.1f, 0}) *
                    Matrix4x4::Rotate(Quaternion::Euler(0, 0, side * -30.0f)));
    b.Box({0, 0, 0}, {0.26f, 0.12f, 0.16f});
    b.PopTransform();
  }
  return b.Build("Package");
}

}  // namespace brickvale
