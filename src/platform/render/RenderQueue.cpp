/*
 * Turns the enabled renderers into instances and batches for one camera and light. Build clears
 * the last frame's output, gathers candidates with world-space bounding spheres, culls them
 * against the view and batches the survivors. With shadows on, it then fits a light-space box to
 * the view, refreshes the kept map of still casters if needed, and adds either moving casters or
 * blobs. The passes append to the same _instances and a batch is only a start and a count in it,
 * so the copies of one batch must be appended in a single run.
 */
#include "platform/render/RenderQueue.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace platform {
namespace {

// A vector of length 1e-6 or less has no usable direction, so straight down stands in and nothing
// is divided by zero.
Vector3 NormalizedOrDown(Vector3 v) {
  float length = v.Magnitude();
  return length > 1e-6f ? v / length : Vector3{0, -1, 0};
}

// Alpha stays as it is; only the colour channels carry the intensity.
Color Scaled(Color c, float s) {
  return {c.r * s, c.g * s, c.b * s, c.a};
}

float ColumnLength(const Matrix4x4& m, int column) {
  return Vector3{m(0, column), m(1, column), m(2, column)}.Magnitude();
}

// A view (camera or light) as a matrix whose space has x right, y up, z along `forward`.
Matrix4x4 LookAlong(Vector3 forward) {
  // Near the vertical, the y axis is almost parallel to `forward` and their cross product would
  // vanish, so z becomes the reference. For forward (0, -1, 0) this gives right (1, 0, 0) and up
  // (0, 0, 1).
  Vector3 reference = std::abs(forward.y) > 0.99f ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
  Vector3 right = NormalizedOrDown(Vector3::Cross(reference, forward));
  Vector3 up = Vector3::Cross(forward, right);
  Matrix4x4 r;
  for (int column = 0; column < 3; ++column) {
    // The axes go into the rows, so multiplying a point gives its dot product with each of them.
    r(0, column) = column == 0 ? right.x : column == 1 ? right.y : right.z;
    r(1, column) = column == 0 ? up.x : column == 1 ? up.y : up.z;
    r(2, column) = column == 0 ? forward.x : column == 1 ? forward.y : forward.z;
  }
  return r;
}

// A sphere, given in view space, against the view box of an orthographic view.
bool InViewBox(Vector3 p, float radius, float halfWidth, float halfHeight, float nearPlane, float farPlane) {
  return std::abs(p.x) <= halfWidth + radius && std::abs(p.y) <= halfHeight + radius &&
         p.z >= nearPlane - radius && p.z <= farPlane + radius;
}

// Each step can be undone, so two different inputs never give the same result. Zero stays zero.
uint64_t MixBits(uint64_t h) {
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDULL;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ULL;
  h ^= h >> 33;
  return h;
}

// Takes the exact bit pattern, so 0.0 and -0.0 count as different values in the hash.
uint64_t FloatBits(float f) {
  uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

}  // namespace

uint64_t RenderQueue::BatchKey(const MeshRenderer& renderer) {
  return renderer.mesh ? renderer.mesh->id() : 0;
}

// The rows are stored one after another: the translation sits at 3, 7 and 11 and the object's x
// axis at 0, 4 and 8. AppendBlobs reads and writes this same layout. Without a material, the
// instance keeps its default white colour and no emission.
RenderInstance RenderQueue::MakeInstance(const Matrix4x4& m, const Material* material) {
  RenderInstance instance;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column)
      instance.modelRows[static_cast<size_t>(row * 4 + column)] = m(row, column);
  }
  if (material) {
    Color color = material->color();
    Color emission = material->GetColor(Material::kEmissionColor);
    instance.color = {color.r, color.g, color.b, color.a};
    instance.emission = {emission.r, emission.g, emission.b};
    instance.greyscale = std::clamp(material->GetFloat(Material::kGreyscale), 0.0f, 1.0f);
  }
  return instance;
}

// Walks up the parents and multiplies each on the left, so a point goes through the object's own
// transform first and the root's last.
Matrix4x4 RenderQueue::LocalToWorld(const Transform& transform) {
  Matrix4x4 m = Matrix4x4::TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
  for (const Transform* parent = transform.Parent(); parent; parent = parent->Parent()) {
    m = Matrix4x4::TRS(parent->LocalPosition(), parent->LocalRotation(), parent->LocalScale()) * m;
  }
  return m;
}

void RenderQueue::Gather() {
  _candidates.clear();
  for (MeshRenderer* renderer : MeshRenderer::Enabled()) {
    if (!renderer->mesh || renderer->mesh->vertices().empty()) continue;
    const Mesh& mesh = *renderer->mesh;
    Matrix4x4 m = LocalToWorld(renderer->transform());
    const Bounds& bounds = mesh.bounds();
    // The longest axis scales the whole radius, since a sphere has only one: with scales 1, 2 and
    // 3, a half-diagonal of 2 becomes 6.
    float scale = std::max({ColumnLength(m, 0), ColumnLength(m, 1), ColumnLength(m, 2)});
    _candidates.push_back(Candidate{mesh.id(), &mesh, MakeInstance(m, renderer->sharedMaterial().get()),
                                    m.MultiplyPoint(bounds.center), bounds.extents.Magnitude() * scale,
                                    renderer->castShadows, renderer->isStatic});
  }
}

// Shared edges count as inside, so a box contains itself.
bool RenderQueue::LightBox::Contains(const LightBox& other) const {
  return other.lo.x >= lo.x && other.lo.y >= lo.y && other.lo.z >= lo.z && other.hi.x <= hi.x &&
         other.hi.y <= hi.y && other.hi.z <= hi.z;
}

RenderQueue::LightBox RenderQueue::FitShadowBox(const Camera& camera) const {
  // The ground the camera sees: its four corner rays met with the ground and with the highest
  // caster's height. A ray that never comes down (a camera looking up) is cut at a fixed length.
  const Transform& t = camera.transform();
  Quaternion rotation = t.Rotation();
  Vector3 right = rotation * Vector3{1, 0, 0}, up = rotation * Vector3{0, 1, 0},
          forward = rotation * Vector3{0, 0, 1};
  float halfHeight = camera.orthographicSize, halfWidth = halfHeight * camera.aspect();
  // Starts inside out, so the first point replaces both corners.
  Vector3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
             std::numeric_limits<float>::max()};
  Vector3 hi = -lo;
  for (float u : {-1.0f, 1.0f}) {
    for (float v : {-1.0f, 1.0f}) {
      Vector3 origin = t.Position() + right * (u * halfWidth) + up * (v * halfHeight);
      for (float planeY : {0.0f, kShadowCasterHeight}) {
        // Solves for where the ray meets the plane. From y = 50 with forward.y = -0.5, it reaches
        // the ground at 100 and height 30 at 40; the clamp then keeps the distance between the
        // clip planes.
        float distance = forward.y < -1e-3f ? (planeY - origin.y) / forward.y : 200.0f;
        distance = std::clamp(distance, camera.nearClip, camera.farClip);
        Vector3 p = _lightView.MultiplyPoint(origin + forward * distance);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
      }
    }
  }
  // Casters between the light and the box still throw their shadow into it.
  lo.z -= 2.0f * kShadowCasterHeight;
  // z grows away from the sun, so this side needs only a little slack: what lies beyond the ground
  // in view throws no shadow onto it.
  hi.z += 1.0f;
  return LightBox{lo, hi};
}

Matrix4x4 RenderQueue::LightProjection(const LightBox& box) const {
  return Matrix4x4::Orthographic(box.lo.x, box.hi.x, box.lo.y, box.hi.y, box.lo.z, box.hi.z) * _lightView;
}

uint64_t RenderQueue::StaticCastersHash() const {
  // A sum of each caster's own hash: the renderers' list changes order as they come and go.
  uint64_t sum = MixBits(FloatBits(_lighting.direction.x) ^ FloatBits(_lighting.direction.y) << 21 ^
                         FloatBits(_lighting.direction.z) << 42);
  for (const Candidate& c : _candidates) {
    if (!c.castShadows || !c.isStatic) continue;
    // Mesh id and placement go in, but not colour or other material values, so repainting a still
    // object does not redraw the map. Chaining the values makes their order count within one
    // caster, while the sum ignores the order between casters.
    uint64_t h = MixBits(c.key);
    for (float value : c.instance.modelRows) h = MixBits(h ^ FloatBits(value));
    sum += h;
  }
  return sum;
}

void RenderQueue::UpdateStaticShadows(const LightBox& view) {
  // Stays false on the early return below, which leaves the kept map, its version and its matrix
  // untouched.
  _staticRedrawn = false;
  // Zoomed in this far, the kept map would spend too few texels on the view: draw it closer.
  constexpr float kMaxOversize = kStaticShadowMargin * 1.5f;
  const float viewWidth = view.hi.x - view.lo.x, keptWidth = _staticBox.hi.x - _staticBox.lo.x;
  // The box must hold the whole view without being over 2.25 times as wide. With a kept width of
  // 60, a view 30 wide passes (67.5) but one 26 wide does not (58.5) and gets a tighter box.
  const bool covers = _staticValid && _staticBox.Contains(view) && viewWidth * kMaxOversize >= keptWidth;
  const uint64_t hash = StaticCastersHash();
  if (covers && hash == _staticHash) return;
  // If only the casters or the sun changed, the old box still holds the view and is used again.
  if (!covers) {
    // Grows the view box about its centre: a side of 40 has half = 30, so the new side is 60.
    Vector3 center = (view.lo + view.hi) * 0.5f, half = (view.hi - view.lo) * (0.5f * kStaticShadowMargin);
    _staticBox = LightBox{center - half, center + half};
  }
  _staticValid = true;
  _staticHash = hash;
  _staticRedrawn = true;
  ++_staticVersion;
  _staticLightViewProjection = LightProjection(_staticBox);
  AppendCasters(_staticLightViewProjection, true, _staticShadowBatches);
}

void RenderQueue::AppendCasters(const Matrix4x4& lightViewProjection, bool stillOnes,
                                std::vector<DrawBatch>& batches) {
  _entries.clear();
  for (uint32_t i = 0; i < _candidates.size(); ++i) {
    const Candidate& c = _candidates[i];
    if (!c.castShadows || c.isStatic != stillOnes) continue;
    Vector3 p = lightViewProjection.MultiplyPoint(c.center);
    // The box is [-1, 1]^3 in clip space; the radius is scaled into it axis by axis.
    if (std::abs(p.x) <= 1.0f + c.radius * std::abs(lightViewProjection(0, 0)) &&
        std::abs(p.y) <= 1.0f + c.radius * std::abs(lightViewProjection(1, 1)) &&
        std::abs(p.z) <= 1.0f + c.radius * std::abs(lightViewProjection(2, 2))) {
      const Mesh& caster = c.mesh->shadowMesh();
      _entries.push_back(Entry{caster.id(), &caster, i, 0.0f});
      _triangles += caster.triangleCount();
    }
  }
  AppendBatches(_entries, batches);
}

// Sorting by key puts copies of a mesh side by side, so a new batch starts only where the mesh
// changes. With 10 instances already stored, entries A, A, B become A from 10 with 2 copies and B
// from 12 with 1.
void RenderQueue::AppendBatches(std::vector<Entry>& entries, std::vector<DrawBatch>& batches) {
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
  for (const Entry& entry : entries) {
    if (batches.empty() || batches.back().mesh != entry.mesh) {
      batches.push_back(DrawBatch{entry.mesh, static_cast<uint32_t>(_instances.size()), 0});
    }
    _instances.push_back(_candidates[entry.candidate].instance);
    ++batches.back().instanceCount;
  }
}

// Sorts twice: first the copies by mesh and depth, then the resulting groups by nearness, so the
// mesh order does not depend on ids.
void RenderQueue::AppendNearestFirst(std::vector<Entry>& entries, std::vector<DrawBatch>& batches) {
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.key != b.key ? a.key < b.key : a.depth < b.depth;
  });
  // A batch goes by the far side of its nearest copy: the ground, as deep as the whole city,
  // comes after everything standing on it.
  _groups.clear();
  _groupNearest.clear();
  for (uint32_t i = 0; i < entries.size(); ++i) {
    // Ground at depth 50 with radius 80 scores 130, while a house at depth 60 with radius 5 scores
    // 65 and goes first.
    const float farSide = entries[i].depth + _candidates[entries[i].candidate].radius;
    if (_groups.empty() || entries[_groups.back().first].mesh != entries[i].mesh) {
      // A group is a half-open range of entries; it begins empty here and is extended to take in
      // the current entry below.
      _groups.emplace_back(i, i);
      _groupNearest.push_back(farSide);
    }
    _groups.back().second = i + 1;
    // The minimum is still needed after the depth sort: a deeper copy with a smaller radius can
    // have the nearer far side.
    _groupNearest.back() = std::min(_groupNearest.back(), farSide);
  }
  _groupOrder.resize(_groups.size());
  // Indices are sorted instead of the groups, because _groups and _groupNearest must stay in step.
  for (uint32_t g = 0; g < _groupOrder.size(); ++g) _groupOrder[g] = g;
  std::sort(_groupOrder.begin(), _groupOrder.end(),
            [this](uint32_t a, uint32_t b) { return _groupNearest[a] < _groupNearest[b]; });
  for (uint32_t g : _groupOrder) {
    batches.push_back(DrawBatch{entries[_groups[g].first].mesh, static_cast<uint32_t>(_instances.size()),
                                _groups[g].second - _groups[g].first});
    for (uint32_t i = _groups[g].first; i < _groups[g].second; ++i)
      _instances.push_back(_candidates[entries[i].candidate].instance);
  }
}

const std::shared_ptr<const Mesh>& RenderQueue::BlobMesh() {
  // Built on the first call and shared from then on, so batches can hold a plain pointer to it.
  static const std::shared_ptr<const Mesh> blob = [] {
    // A centre and two rings: the inner one still dark, the outer one gone, for a soft edge.
    constexpr int kSides = 16;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    auto add = [&](float x, float z, uint8_t opacity) {
      MeshVertex v;
      v.position = {x, 0, z};
      v.normal = {0, 1, 0};
      v.tint = opacity;
      vertices.push_back(v);
    };
    // Vertex 0 is the centre, 1 to 16 the inner ring and 17 to 32 the outer one; the indices below
    // count on this order.
    add(0, 0, 255);
    for (int ring = 0; ring < 2; ++ring) {
      const float radius = ring == 0 ? 0.55f : 1.0f;
      for (int i = 0; i < kSides; ++i) {
        const float angle = static_cast<float>(i) * 6.2831853f / kSides;
        add(std::cos(angle) * radius, std::sin(angle) * radius, ring == 0 ? 200 : 0);
      }
    }
    for (uint32_t i = 0; i < kSides; ++i) {
      // Wraps the last side round to the first: for i = 15, next is 0 and the inner triangle is 0,
      // 1, 16. Each side takes one inner triangle and two for the band outside it.
      const uint32_t next = (i + 1) % kSides;
      indices.insert(indices.end(), {0, 1 + next, 1 + i});
      indices.insert(indices.end(), {1 + i, 1 + next, 1 + kSides + next});
      indices.insert(indices.end(), {1 + i, 1 + kSides + next, 1 + kSides + i});
    }
    return std::make_shared<const Mesh>("ShadowBlob", std::move(vertices), std::move(indices));
  }();
  return blob;
}

void RenderQueue::AppendBlobs(const Matrix4x4& view, float halfWidth, float halfHeight,
                              const Camera& camera) {
  // Casters higher than this fly: their blob lies on the ground rather than at their feet.
  constexpr float kGroundedBelow = 2.0f;
  constexpr float kGroundLift = 0.02f, kSpread = 1.2f;
  const std::shared_ptr<const Mesh>& blob = BlobMesh();
  for (const Candidate& c : _candidates) {
    if (!c.castShadows || c.isStatic) continue;
    const Bounds& bounds = c.mesh->bounds();
    const auto& r = c.instance.modelRows;
    // The object's own x and z axes laid flat, stretched to its footprint.
    const Vector3 across{r[0] * bounds.extents.x, 0, r[8] * bounds.extents.x};
    const Vector3 along{r[2] * bounds.extents.z, 0, r[10] * bounds.extents.z};
    // r[5] is the upward part of the object's own y axis, so the scaled half-height is taken off
    // the centre.
    const float feet = c.center.y - bounds.extents.y * std::abs(r[5]);
    // Feet at 0.5 keep the blob at 0.5, feet at 25 put it at 0, and feet below the ground are
    // raised to 0.
    const float ground = feet < kGroundedBelow ? std::max(feet, 0.0f) : 0.0f;
    // Where the sun throws the middle of the object: the blob leans the way real shadows do.
    const Vector3 sun = _lighting.direction;
    // Distance along the sun's ray down to the ground: a height of 10 with sun.y = -0.5 gives 20.
    // With the sun near or above the horizon this would run far off, so the blob stays right
    // underneath.
    const float reach = sun.y < -0.1f ? (c.center.y - ground) / -sun.y : 0.0f;
    const Vector3 at{c.center.x + sun.x * reach, ground + kGroundLift, c.center.z + sun.z * reach};
    const float radius = std::max(across.Magnitude(), along.Magnitude()) * kSpread;
    if (!InViewBox(view.MultiplyPoint(at), radius, halfWidth, halfHeight, camera.nearClip, camera.farClip))
      continue;
    // Opened only for the first visible blob, so the list stays empty when there is none. Nothing
    // else adds instances during this loop, which keeps the batch in one run.
    if (_blobBatches.empty())
      _blobBatches.push_back(DrawBatch{blob.get(), static_cast<uint32_t>(_instances.size()), 0});
    RenderInstance instance;
    // The columns are the two flattened axes, an upright y axis and the position, which stretch
    // the unit disc over the footprint.
    instance.modelRows = {across.x * kSpread, 0, along.x * kSpread, at.x, 0, 1, 0, at.y,
                          across.z * kSpread, 0, along.z * kSpread, at.z};
    _instances.push_back(instance);
    ++_blobBatches.back().instanceCount;
    _triangles += blob->triangleCount();
  }
}

void RenderQueue::Build(const Camera& camera, const Light* light, bool shadows, bool movingShadows) {
  _instances.clear();
  _batches.clear();
  _staticShadowBatches.clear();
  _movingShadowBatches.clear();
  _blobBatches.clear();
  _triangles = 0;
  // Starts from the defaults each time, so without a light no values linger from an earlier
  // frame's light.
  _lighting = LightingData{};
  if (light) {
    _lighting.direction = NormalizedOrDown(light->direction());
    _lighting.color = Scaled(light->color, light->intensity);
    _lighting.ambientSky = light->ambientSky;
    _lighting.ambientGround = light->ambientGround;
    _lighting.shadowStrength = std::clamp(light->shadowStrength, 0.0f, 1.0f);
  } else {
    _lighting.direction = NormalizedOrDown(_lighting.direction);
  }

  Matrix4x4 view = camera.worldToCameraMatrix();
  _viewProjection = camera.projectionMatrix() * view;
  // The culling, the hash, the caster passes and the blobs all read _candidates, and entries refer
  // to them by index, so the list must not change after this until the build ends.
  Gather();

  float halfHeight = camera.orthographicSize, halfWidth = halfHeight * camera.aspect();
  _entries.clear();
  for (uint32_t i = 0; i < _candidates.size(); ++i) {
    const Candidate& c = _candidates[i];
    Vector3 p = view.MultiplyPoint(c.center);
    if (InViewBox(p, c.radius, halfWidth, halfHeight, camera.nearClip, camera.farClip)) {
      _entries.push_back(Entry{c.key, c.mesh, i, p.z});
      _triangles += c.mesh->triangleCount();
    }
  }
  // Runs before any shadow pass, which puts the colour instances at the front of the array.
  AppendNearestFirst(_entries, _batches);

  _shadows = shadows;
  _movingShadows = shadows && movingShadows;
  _staticRedrawn = false;
  if (!shadows) {
    // Back on, the map is drawn afresh: the casters may have changed while nobody looked.
    _staticValid = false;
    return;
  }
  // FitShadowBox and LightProjection both use _lightView, so it has to be set from this frame's
  // sun before either is called.
  _lightView = LookAlong(_lighting.direction);
  const LightBox viewBox = FitShadowBox(camera);
  UpdateStaticShadows(viewBox);
  // The still casters' map has been brought up to date by now, so blobs replace only the moving
  // casters' shadows.
  if (!_movingShadows) {
    AppendBlobs(view, halfWidth, halfHeight, camera);
    return;
  }
  // Uses the view box without the margin: this map is redrawn every frame, so room for panning
  // would only waste texels.
  _movingLightViewProjection = LightProjection(viewBox);
  AppendCasters(_movingLightViewProjection, false, _movingShadowBatches);
}

}  // namespace platform
