/*
 * Checks the meshes that MeshBuilder makes: which way their faces point, how many vertices and
 * triangles they have, and which colours and bounds they carry. A table of solids goes through
 * ExpectRightSideOut, which works for convex shapes only. The other tests look at single rules,
 * such as the bottom faces that are dropped by default, the transform stack and the removal of
 * unusable triangles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/MeshBuilder.h"

namespace platform {
namespace {

// Every face of a convex solid must point away from the solid's middle, and its normal must be
// the unit normal of its own triangle in the winding the renderer treats as the front.
void ExpectRightSideOut(const Mesh& mesh) {
  Vector3 middle = mesh.bounds().center;
  const auto& v = mesh.vertices();
  const auto& index = mesh.indices();
  ASSERT_GT(index.size(), 0u);
  for (size_t i = 0; i < index.size(); i += 3) {
    const MeshVertex &a = v[index[i]], &b = v[index[i + 1]], &c = v[index[i + 2]];
    // The cross product follows the order of the corners, so a positive dot product with the
    // stored normal proves that winding and normal agree.
    Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
    EXPECT_NEAR(a.normal.Magnitude(), 1.0f, 1e-4f) << "triangle " << i / 3;
    EXPECT_GT(Vector3::Dot(face, a.normal), 0.0f) << "triangle " << i / 3 << " is wound against its normal";
    // In a convex solid the way from the middle to a face's centroid runs along its outward
    // normal. The small negative limit allows for rounding.
    Vector3 centroid = (a.position + b.position + c.position) / 3.0f;
    EXPECT_GT(Vector3::Dot(a.normal, centroid - middle), -1e-4f) << "triangle " << i / 3 << " faces inwards";
    // Equal normals at all three corners make the face flat, and let the checks above look at the
    // first corner only.
    EXPECT_EQ(a.normal, b.normal);
    EXPECT_EQ(a.normal, c.normal);
  }
}

struct SolidCase {
  const char* name;
  std::function<void(MeshBuilder&)> build;
};

TEST(MeshBuilder, SolidsAreRightSideOutWithFlatUnitNormals) {
  const std::vector<SolidCase> cases = {
      {"Box",
       [](MeshBuilder& b) {
         b.Box({1, 2, 3}, {2, 1, 4});
       }},
      {"HippedRoof",
       [](MeshBuilder& b) {
         b.TaperedBox({0, 0, 0}, {4, 1.5f, 3}, 2, 0.5f);
       }},
      {"Pyramid",
       [](MeshBuilder& b) {
         // With both of the last arguments at zero the top shrinks to a point, so side faces lose
         // a corner and must still be wound correctly.
         b.TaperedBox({0, 0, 0}, {2, 2, 2}, 0, 0);
       }},
      {"Gable",
       [](MeshBuilder& b) {
         b.GableRoof({0, 3, 0}, {4, 2, 3});
       }},
      {"Cylinder",
       [](MeshBuilder& b) {
         b.Cylinder({0, 0, 0}, 1, 1, 2, 7);
       }},
      {"Cone",
       [](MeshBuilder& b) {
         b.Cylinder({0, 0, 0}, 1, 0, 2, 9);
       }},
      {"LyingCylinder",
       [](MeshBuilder& b) {
         b.CylinderX({0, 1, 0}, 0.5f, 2, 8);
       }},
      {"Sphere",
       [](MeshBuilder& b) {
         b.Sphere({0, 1, 0}, {1, 0.5f, 2}, 4, 7);
       }},
      {"RotatedBox",
       [](MeshBuilder& b) {
         // The uneven scale is the hard part: normals turned like plain directions would no longer
         // stand square on their faces.
         b.PushTransform(Matrix4x4::TRS({5, 0, 0}, Quaternion::Euler(30, 45, 10), {1, 2, 0.5f}));
         b.Box({0, 0, 0}, {1, 1, 1});
         b.PopTransform();
       }},
  };
  for (const SolidCase& c : cases) {
    SCOPED_TRACE(c.name);
    MeshBuilder b;
    // Without this the undersides would be missing from the mesh and go unchecked.
    b.SetKeepDownFaces(true);
    c.build(b);
    ExpectRightSideOut(*b.Build(c.name));
  }
}

TEST(MeshBuilder, BoxHasTheRightBoundsAndFacesAndDropsItsBottomUnlessAsked) {
  MeshBuilder up;
  up.Box({1, 0.5f, -2}, {2, 1, 4});
  auto mesh = up.Build("box");
  EXPECT_EQ(mesh->triangleCount(), 10u);    // five faces: no bottom
  EXPECT_EQ(mesh->vertices().size(), 20u);  // a face's corners are shared by its two triangles
  EXPECT_EQ(mesh->bounds().center, (Vector3{1, 0.5f, -2}));
  EXPECT_EQ(mesh->bounds().extents, (Vector3{1, 0.5f, 2}));
  // A bottom face would have a normal with y = -1.
  for (const MeshVertex& v : mesh->vertices()) EXPECT_GT(v.normal.y, -0.5f);

  MeshBuilder all;
  all.SetKeepDownFaces(true);
  all.Box({0, 0, 0}, {1, 1, 1});
  EXPECT_EQ(all.Build("closed")->triangleCount(), 12u);
}

TEST(MeshBuilder, ColoursTintFlagAndTransformStack) {
  MeshBuilder b;
  b.SetColor({1, 0, 0.5f, 1});
  b.Box({0, 0.5f, 0}, {1, 1, 1});
  // Marks where the first box's vertices end, so the loop below can tell the two boxes apart.
  const size_t plain = b.vertexCount();
  b.SetColor({1, 1, 1, 1}, true);
  b.PushTransform(Matrix4x4::Translate({10, 0, 0}));
  b.Box({0, 0.5f, 0}, {1, 1, 1});
  b.PopTransform();
  auto mesh = b.Build("two");
  const auto& v = mesh->vertices();
  for (size_t i = 0; i < v.size(); ++i) {
    if (i < plain) {
      EXPECT_EQ(v[i].r, 255);
      EXPECT_EQ(v[i].g, 0);
      // 0.5 * 255 is 127.5, which is rounded up and not cut off.
      EXPECT_EQ(v[i].b, 128);
      EXPECT_EQ(v[i].tint, 0);
      EXPECT_LE(v[i].position.x, 0.5f);
    } else {
      EXPECT_EQ(v[i].tint, 255);
      // The pushed transform moves the second box to between 9.5 and 10.5 along x, while the first
      // stays within 0.5 of the origin.
      EXPECT_GE(v[i].position.x, 9.5f);
    }
  }
  EXPECT_FLOAT_EQ(mesh->bounds().max().x, 10.5f);
}

TEST(MeshBuilder, MeshesGetDistinctIdsAndFacesWithoutAreaAreDropped) {
  MeshBuilder b;
  b.Triangle({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 1, 0});  // collinear: no area
  EXPECT_EQ(b.vertexCount(), 0u);
  auto first = b.Build("a");
  // The same name is used on purpose: the id, not the name, tells meshes apart.
  auto second = b.Build("a");
  EXPECT_NE(first->id(), second->id());
  EXPECT_EQ(first->triangleCount(), 0u);
}

TEST(Mesh, LeavesOutTrianglesThatPointPastItsVertices) {
  std::vector<MeshVertex> corners(3);
  // The second triangle uses index 3, but only 0 to 2 exist. It alone is left out, and the first
  // one stays.
  Mesh mesh("torn", corners, {0, 1, 2, 0, 2, 3});
  EXPECT_EQ(mesh.triangleCount(), 1u);
}

}  // namespace
}  // namespace platform
