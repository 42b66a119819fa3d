#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Color.h"
#include "platform/Vector3.h"
#include "platform/render/Matrix4x4.h"

namespace platform {

class Camera;
class Light;
class Material;
class Mesh;
class MeshRenderer;
class Transform;

// What one drawn copy of a mesh carries to the GPU: its placement (the top three rows of the
// object's matrix) and the material values, so materials that differ only in values share a batch.
struct RenderInstance {
  std::array<float, 12> modelRows{};
  std::array<float, 4> color{1, 1, 1, 1};
  std::array<float, 3> emission{};
  float greyscale = 0.0f;
};
static_assert(sizeof(RenderInstance) == 80, "the instance layout is shared with the GPU backends");

// Copies of one mesh drawn with one instanced call: instances [firstInstance, firstInstance + count).
struct DrawBatch {
  const Mesh* mesh = nullptr;
  uint32_t firstInstance = 0;
  uint32_t instanceCount = 0;
};

// The light as the shader takes it: colour already scaled by intensity.
struct LightingData {
  Vector3 direction{0.3f, -0.85f, 0.4f};
  Color color{1, 1, 1, 1};
  Color ambientSky{0.6f, 0.6f, 0.65f, 1};
  Color ambientGround{0.4f, 0.38f, 0.35f, 1};
  float shadowStrength = 0.6f;
};

// A frame's draw work, shared by every backend: gathers the enabled mesh renderers, culls them
// against the camera's view box (and casters against the shadow maps' boxes), and sorts them into
// one batch per mesh (per shadow stand-in in the shadow passes). The colour batches come nearest
// first, and the copies within a batch too, so a depth test spares the pixels hidden behind them.
// Shadows come in two maps: the still casters' map is kept from frame to frame and redrawn only
// when one of them, the sun or the box it covers changes (staticShadowVersion() says when); the
// moving casters' map is drawn every frame over the camera's view; a level without it gives each
// moving caster a soft blob on the ground under it instead, far cheaper on a software rasteriser.
// All instances land in one array, colour pass first, so a backend uploads them once per frame.
// Main thread only; the results are valid until the next Build.
class RenderQueue {
 public:
  // The batching key: renderers sharing a mesh share a batch.
  static uint64_t BatchKey(const MeshRenderer& renderer);
  // The instance a renderer draws with its current placement and material.
  static RenderInstance MakeInstance(const Matrix4x4& localToWorld, const Material* material);
  // An object's placement in the world, its parents' included.
  static Matrix4x4 LocalToWorld(const Transform& transform);

  // Highest point a shadow caster may reach (the planes fly at 25): the shadow map covers the
  // ground in view and everything up to this height above it.
  static constexpr float kShadowCasterHeight = 30.0f;

  // The kept map covers this much more than the view, each way, so the camera can pan and zoom
  // out a little before the still shadows are drawn again.
  static constexpr float kStaticShadowMargin = 1.5f;

  // `shadows`: the sun casts shadows at all; `movingShadows`: the moving casters too.
  void Build(const Camera& camera, const Light* light, bool shadows, bool movingShadows = true);
  // The next Build draws the still casters' map anew (a backend that lost or resized it asks).
  void InvalidateStaticShadows() { _staticValid = false; }

  const std::vector<RenderInstance>& instances() const { return _instances; }
  const std::vector<DrawBatch>& batches() const { return _batches; }
  bool shadows() const { return _shadows; }
  // The still casters, only in a frame whose staticShadowVersion() is new; empty otherwise.
  const std::vector<DrawBatch>& staticShadowBatches() const { return _staticShadowBatches; }
  // Changes whenever the still casters' map must be drawn again.
  uint64_t staticShadowVersion() const { return _staticVersion; }
  bool staticShadowRedrawn() const { return _staticRedrawn; }
  const Matrix4x4& staticLightViewProjection() const { return _staticLightViewProjection; }
  // The moving casters in the camera's view; empty when shadows or moving shadows are off.
  const std::vector<DrawBatch>& movingShadowBatches() const { return _movingShadowBatches; }
  // With shadows on but moving shadows off: a blob for each moving caster in view, to be blended
  // over the colour pass (the mesh's tint byte is the blob's opacity). Empty otherwise.
  const std::vector<DrawBatch>& blobBatches() const { return _blobBatches; }
  // The blob everything shares: a disc of radius 1 on the ground plane, opaque in the middle.
  static const std::shared_ptr<const Mesh>& BlobMesh();
  bool movingShadows() const { return _movingShadows; }
  const Matrix4x4& movingLightViewProjection() const { return _movingLightViewProjection; }
  const Matrix4x4& viewProjection() const { return _viewProjection; }
  const LightingData& lighting() const { return _lighting; }
  size_t triangleCount() const { return _triangles; }

 private:
  struct Candidate {
    uint64_t key;
    const Mesh* mesh;
    RenderInstance instance;
    Vector3 center;
    float radius;
    bool castShadows;
    bool isStatic;
  };
  struct Entry {
    uint64_t key;
    const Mesh* mesh;
    uint32_t candidate;
    float depth;  // along the view, for the colour pass's order
  };
  // A light-space box: x and y across the map, z along the light.
  struct LightBox {
    Vector3 lo, hi;
    bool Contains(const LightBox& other) const;
  };

  void Gather();
  LightBox FitShadowBox(const Camera& camera) const;
  Matrix4x4 LightProjection(const LightBox& box) const;
  uint64_t StaticCastersHash() const;
  void UpdateStaticShadows(const LightBox& view);
  void AppendCasters(const Matrix4x4& lightViewProjection, bool stillOnes, std::vector<DrawBatch>& batches);
  void AppendBatches(std::vector<Entry>& entries, std::vector<DrawBatch>& batches);
  void AppendNearestFirst(std::vector<Entry>& entries, std::vector<DrawBatch>& batches);
  void AppendBlobs(const Matrix4x4& view, float halfWidth, float halfHeight, const Camera& camera);

  std::vector<Candidate> _candidates;
  std::vector<Entry> _entries;
  std::vector<RenderInstance> _instances;
  std::vector<DrawBatch> _batches;
  std::vector<DrawBatch> _staticShadowBatches;
  std::vector<DrawBatch> _movingShadowBatches;
  std::vector<DrawBatch> _blobBatches;
  std::vector<uint32_t> _groupOrder;
  std::vector<std::pair<uint32_t, uint32_t>> _groups;
  std::vector<float> _groupNearest;
  Matrix4x4 _viewProjection;
  Matrix4x4 _lightView;
  Matrix4x4 _staticLightViewProjection;
  Matrix4x4 _movingLightViewProjection;
  LightingData _lighting;
  size_t _triangles = 0;
  bool _shadows = false;
  bool _movingShadows = false;
  // The kept map: what it was drawn of, and over which box.
  bool _staticValid = false;
  bool _staticRedrawn = false;
  uint64_t _staticVersion = 0;
  uint64_t _staticHash = 0;
  LightBox _staticBox;
};

}  // namespace platform
