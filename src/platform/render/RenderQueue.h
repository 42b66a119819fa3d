#pragma once

#include <array>
#include <cstdint>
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
// against the camera's view box (and casters against the shadow map's box), and sorts them into
// one batch per mesh (per shadow stand-in in the shadow pass). All instances land in one array,
// colour pass first, so a backend uploads them once per frame. Main thread only; the results are
// valid until the next Build.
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

  void Build(const Camera& camera, const Light* light, bool shadows);

  const std::vector<RenderInstance>& instances() const { return _instances; }
  const std::vector<DrawBatch>& batches() const { return _batches; }
  // Empty when shadows are off.
  const std::vector<DrawBatch>& shadowBatches() const { return _shadowBatches; }
  const Matrix4x4& viewProjection() const { return _viewProjection; }
  const Matrix4x4& lightViewProjection() const { return _lightViewProjection; }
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
  };
  struct Entry {
    uint64_t key;
    const Mesh* mesh;
    uint32_t candidate;
  };

  void Gather();
  void FitShadowBox(const Camera& camera);
  void AppendBatches(std::vector<Entry>& entries, std::vector<DrawBatch>& batches);

  std::vector<Candidate> _candidates;
  std::vector<Entry> _entries;
  std::vector<RenderInstance> _instances;
  std::vector<DrawBatch> _batches;
  std::vector<DrawBatch> _shadowBatches;
  Matrix4x4 _viewProjection;
  Matrix4x4 _lightView;
  Matrix4x4 _lightViewProjection;
  LightingData _lighting;
  size_t _triangles = 0;
};

}  // namespace platform
