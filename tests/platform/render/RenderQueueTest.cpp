#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Screen.h"
#include "platform/headless/NullRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace platform {
namespace {

std::shared_ptr<const Mesh> Cube(const std::string& name) {
  MeshBuilder b;
  b.Box({0, 0.5f, 0}, {1, 1, 1});
  return b.Build(name);
}

// A camera straight above the origin looking down, seeing 40 x 40 of ground, and the sun.
class RenderQueueTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    // The game's quality manager sets the renderer's level for the whole process (a first run's is
    // Low): these cases start from the full one whatever ran before them.
    Renderer::SetQuality({});
    Screen::SetSize(1000, 1000);
    GameObject& rig = GameObject::Create("Camera");
    rig.transform().SetPosition({0, 50, 0});
    rig.transform().SetRotation(Quaternion::Euler(90, 0, 0));
    camera = &rig.AddComponent<Camera>();
    camera->orthographicSize = 20;
    GameObject::Create("Sun").AddComponent<Light>().transform().SetRotation(Quaternion::Euler(60, 30, 0));
  }
  void TearDown() override {
    Renderer::SetShadowsEnabled(true);
    Renderer::SetQuality({});
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    EngineFixture::TearDown();
  }

  MeshRenderer& Add(std::shared_ptr<const Mesh> mesh, Vector3 at, GameObject* parent = nullptr) {
    GameObject& object = parent ? parent->CreateChild("Thing") : GameObject::Create("Thing");
    object.transform().SetLocalPosition(at);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    return renderer;
  }

  Camera* camera = nullptr;
  headless::NullRenderer renderer;
};

TEST_F(RenderQueueTest, OneDrawCallPerMeshWhateverTheMaterialValues) {
  auto house = Cube("house"), car = Cube("car");
  auto shared = std::make_shared<Material>();
  for (int i = 0; i < 30; ++i) {
    auto& r = Add(i % 3 == 0 ? car : house,
                  {static_cast<float>(i % 6) * 3 - 9, 0, static_cast<float>(i / 6) * 3 - 9});
    r.SetSharedMaterial(shared);
    if (i % 2 == 0) r.material().SetFloat(Material::kGreyscale, 1.0f);
    if (i % 5 == 0) r.material().SetColor({1, 0, 0, 1});
  }
  Renderer::SetShadowsEnabled(false);
  renderer.Render(*camera);
  EXPECT_EQ(renderer.stats().drawCalls, 2u);
  EXPECT_EQ(renderer.stats().instances, 30u);
  EXPECT_EQ(renderer.stats().triangles, 30u * house->triangleCount());
  ASSERT_EQ(renderer.queue().batches().size(), 2u);
  const auto& batches = renderer.queue().batches();
  EXPECT_EQ(batches[0].instanceCount + batches[1].instanceCount, 30u);
  EXPECT_EQ(batches[0].firstInstance + batches[0].instanceCount, batches[1].firstInstance);
  EXPECT_NE(RenderQueue::BatchKey(*MeshRenderer::Enabled()[0]), 0u);
}

TEST_F(RenderQueueTest, StillAndMovingCastersGoToTheirOwnMaps) {
  auto cube = Cube("cube"), car = Cube("car"), ground = Cube("ground");
  Add(cube, {0, 0, 0}).isStatic = true;
  Add(cube, {4, 0, 0}).isStatic = true;
  Add(car, {-4, 0, 0});  // moving unless marked still
  auto& floor = Add(ground, {0, -1, 0});
  floor.castShadows = false;
  floor.isStatic = true;
  renderer.Render(*camera);
  const RenderQueue& queue = renderer.queue();
  EXPECT_TRUE(queue.staticShadowRedrawn());
  ASSERT_EQ(queue.staticShadowBatches().size(), 1u);
  EXPECT_EQ(queue.staticShadowBatches()[0].mesh, cube.get());
  EXPECT_EQ(queue.staticShadowBatches()[0].instanceCount, 2u);
  ASSERT_EQ(queue.movingShadowBatches().size(), 1u);
  EXPECT_EQ(queue.movingShadowBatches()[0].mesh, car.get());
  EXPECT_EQ(renderer.stats().drawCalls, 5u);
  EXPECT_EQ(renderer.stats().shadowDrawCalls, 2u);
  // The shadow instances follow the colour pass's in the one array.
  EXPECT_EQ(queue.instances().size(), 7u);

  Renderer::SetShadowsEnabled(false);
  renderer.Render(*camera);
  EXPECT_EQ(renderer.stats().shadowDrawCalls, 0u);
  EXPECT_EQ(renderer.stats().drawCalls, 3u);
}

// The kept map is drawn again exactly when what it shows may have changed.
TEST_F(RenderQueueTest, KeptShadowMapIsRedrawnOnlyWhenItsCastersOrBoxChange) {
  auto cube = Cube("cube");
  auto& still = Add(cube, {0, 0, 0});
  still.isStatic = true;
  auto& other = Add(cube, {5, 0, 0});
  other.isStatic = true;
  auto& mover = Add(cube, {-5, 0, 0});
  renderer.Render(*camera);
  ASSERT_TRUE(renderer.queue().staticShadowRedrawn());

  Transform& sun = Light::main()->transform();
  Transform& view = camera->transform();
  struct Case {
    const char* what;
    std::function<void()> change;
    bool redrawn;
  };
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"a moving caster moves",
       [&] {
         mover.transform().SetPosition({-6, 0, 1});
       },
       false},
      {"the camera pans a little",
       [&] {
         view.SetPosition({1, 50, 1});
       },
       false},
      {"a still caster moves",
       [&] {
         still.transform().SetPosition({0.5f, 0, 0});
       },
       true},
      {"a still caster is tinted",
       [&] {
         still.material().SetColor({1, 0, 0, 1});
       },
       false},
      {"a still caster goes", [&] { other.SetEnabled(false); }, true},
      {"a still caster comes back", [&] { other.SetEnabled(true); }, true},
      {"a still caster grows",
       [&] {
         other.transform().SetLocalScale({1, 2, 1});
       },
       true},
      {"the sun turns", [&] { sun.SetRotation(Quaternion::Euler(50, 30, 0)); }, true},
      {"the quality changes",
       [] {
         Renderer::Quality quality;
         quality.staticShadowSize = 1024;
         Renderer::SetQuality(quality);
       },
       true},
      {"the camera zooms far in", [&] { camera->orthographicSize = 4; }, true},
      {"the camera zooms out and pans far",
       [&] {
         camera->orthographicSize = 20;
         view.SetPosition({20, 50, 0});
         mover.transform().SetPosition({18, 0, 0});
       },
       true},
  };
  for (const Case& c : cases) {
    const uint64_t version = renderer.queue().staticShadowVersion();
    c.change();
    renderer.Render(*camera);
    EXPECT_EQ(renderer.queue().staticShadowRedrawn(), c.redrawn) << c.what;
    EXPECT_EQ(renderer.queue().staticShadowVersion() != version, c.redrawn) << c.what;
    EXPECT_EQ(renderer.queue().staticShadowBatches().empty(), !c.redrawn) << c.what;
    EXPECT_EQ(renderer.queue().movingShadowBatches().size(), 1u) << c.what;
  }
  Renderer::SetQuality({});

  // Off and on again: drawn afresh, the casters may have changed meanwhile.
  Renderer::SetShadowsEnabled(false);
  renderer.Render(*camera);
  Renderer::SetShadowsEnabled(true);
  renderer.Render(*camera);
  EXPECT_TRUE(renderer.queue().staticShadowRedrawn());

  Renderer::Quality noMoving;
  noMoving.movingShadows = false;
  Renderer::SetQuality(noMoving);
  renderer.Render(*camera);
  EXPECT_TRUE(renderer.queue().movingShadowBatches().empty());
  EXPECT_FALSE(renderer.queue().movingShadows());
  Renderer::SetQuality({});
}

// Without the moving casters' map, each moving caster in view gets a blob on the ground at its feet.
TEST_F(RenderQueueTest, WithoutTheMovingMapMovingCastersGetBlobsAtTheirFeet) {
  auto cube = Cube("cube");
  Add(cube, {0, 0, 0}).isStatic = true;
  Add(cube, {3, 0.16f, 0});  // walking on a sidewalk
  Add(cube, {-3, 25, 0});    // flying: its blob lies on the ground
  Add(cube, {300, 0, 0});    // out of view
  Add(cube, {6, 0, 0}).castShadows = false;
  Renderer::Quality blobs;
  blobs.movingShadows = false;
  Renderer::SetQuality(blobs);
  renderer.Render(*camera);
  const RenderQueue& queue = renderer.queue();
  ASSERT_EQ(queue.blobBatches().size(), 1u);
  EXPECT_EQ(queue.blobBatches()[0].mesh, RenderQueue::BlobMesh().get());
  ASSERT_EQ(queue.blobBatches()[0].instanceCount, 2u);
  const RenderInstance* blob = &queue.instances()[queue.blobBatches()[0].firstInstance];
  // Under the object's middle as the sun throws it: the walker's middle is 0.5 over its feet.
  const Vector3 sun = queue.lighting().direction;
  EXPECT_NEAR(blob[0].modelRows[3], 3.0f + sun.x * 0.5f / -sun.y, 1e-4f);
  EXPECT_NEAR(blob[0].modelRows[11], sun.z * 0.5f / -sun.y, 1e-4f);
  EXPECT_NEAR(blob[0].modelRows[7], 0.18f, 1e-4f);
  EXPECT_NEAR(blob[1].modelRows[3], -3.0f + sun.x * 25.5f / -sun.y, 1e-3f);
  EXPECT_NEAR(blob[1].modelRows[7], 0.02f, 1e-4f);
  EXPECT_GT(blob[0].modelRows[0], 0.5f);  // as wide as the cube, a little more
  EXPECT_EQ(renderer.stats().drawCalls, queue.batches().size() + queue.staticShadowBatches().size() + 1);

  // With the map, or without shadows, no blobs.
  Renderer::SetQuality({});
  renderer.Render(*camera);
  EXPECT_TRUE(renderer.queue().blobBatches().empty());
  Renderer::SetQuality(blobs);
  Renderer::SetShadowsEnabled(false);
  renderer.Render(*camera);
  EXPECT_TRUE(renderer.queue().blobBatches().empty());
}

// Nearest first, so the depth test spares the pixels behind: the copies of a batch, and the
// batches by their nearest copy, the ground under everything last.
TEST_F(RenderQueueTest, ColourPassDrawsNearestFirst) {
  auto cube = Cube("cube"), ground = Cube("ground"), tall = Cube("tall");
  auto& floor = Add(ground, {0, -1, 0});
  floor.transform().SetLocalScale({40, 1, 40});
  Add(cube, {2, 0, 0});
  Add(cube, {-2, 6, 0});  // nearer the camera overhead
  Add(tall, {0, 10, 3});
  Renderer::SetShadowsEnabled(false);
  renderer.Render(*camera);
  const auto& batches = renderer.queue().batches();
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[0].mesh, tall.get());
  EXPECT_EQ(batches[1].mesh, cube.get());
  EXPECT_EQ(batches[2].mesh, ground.get());
  EXPECT_NEAR(renderer.queue().instances()[batches[1].firstInstance].modelRows[7], 6.0f, 1e-5f);
}

TEST_F(RenderQueueTest, OnlyActiveEnabledRenderersInViewAreDrawn) {
  auto cube = Cube("cube");
  Add(cube, {0, 0, 0});
  auto& disabled = Add(cube, {1, 0, 0});
  auto& hidden = Add(cube, {2, 0, 0});
  auto& destroyed = Add(cube, {3, 0, 0});
  Add(cube, {300, 0, 0});    // far off the side of the view
  Add(cube, {20.4f, 0, 0});  // off the edge, but its bounds still reach into the view
  Add(nullptr, {0, 0, 0});   // nothing to draw
  disabled.SetEnabled(false);
  hidden.gameObject().SetActive(false);
  Object::Destroy(destroyed.gameObject());
  Step();
  Renderer::SetShadowsEnabled(false);
  renderer.Render(*camera);
  EXPECT_EQ(renderer.stats().instances, 2u);
  EXPECT_EQ(renderer.stats().drawCalls, 1u);
  EXPECT_EQ(renderer.frames(), 1u);

  hidden.gameObject().SetActive(true);
  renderer.Render(*camera);
  EXPECT_EQ(renderer.stats().instances, 3u);
}

TEST_F(RenderQueueTest, InstancesCarryTheWorldPlacementAndMaterialValues) {
  GameObject& parent = GameObject::Create("Parent");
  parent.transform().SetLocalPosition({5, 0, 0});
  parent.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
  parent.transform().SetLocalScale({2, 2, 2});
  auto& child = Add(Cube("cube"), {1, 0, 0}, &parent);
  child.material().SetColor({0.2f, 0.4f, 0.6f, 1});
  child.material().SetColor(Material::kEmissionColor, {0.5f, 0.25f, 0, 1});
  child.material().SetFloat(Material::kGreyscale, 3.0f);  // out of range: clamped

  Matrix4x4 world = RenderQueue::LocalToWorld(child.transform());
  Vector3 corner = world.MultiplyPoint({0.5f, 1, 0.5f});
  Vector3 expected = child.transform().TransformPoint({0.5f, 1, 0.5f});
  EXPECT_NEAR(corner.x, expected.x, 1e-4f);
  EXPECT_NEAR(corner.y, expected.y, 1e-4f);
  EXPECT_NEAR(corner.z, expected.z, 1e-4f);

  renderer.Render(*camera);
  const RenderInstance& instance = renderer.queue().instances().front();
  EXPECT_NEAR(instance.modelRows[3], 5.0f, 1e-5f);    // x translation
  EXPECT_NEAR(instance.modelRows[11], -2.0f, 1e-5f);  // z: the parent's turn took local x to -z, doubled
  EXPECT_FLOAT_EQ(instance.color[1], 0.4f);
  EXPECT_FLOAT_EQ(instance.emission[0], 0.5f);
  EXPECT_FLOAT_EQ(instance.greyscale, 1.0f);
}

TEST_F(RenderQueueTest, OwnMaterialLeavesTheSharedOneAlone) {
  auto shared = std::make_shared<Material>("Body");
  shared->SetColor({0, 1, 0, 1});
  auto& a = Add(Cube("a"), {0, 0, 0});
  auto& b = Add(Cube("b"), {2, 0, 0});
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);
  b.material().SetFloat(Material::kGreyscale, 1.0f);
  EXPECT_EQ(a.sharedMaterial(), shared);
  EXPECT_NE(b.sharedMaterial(), shared);
  EXPECT_FLOAT_EQ(shared->GetFloat(Material::kGreyscale), 0.0f);
  EXPECT_EQ(b.material().color(), (Color{0, 1, 0, 1}));
  EXPECT_EQ(b.material().name(), "Body");
  EXPECT_EQ(Material().color(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(Material().GetColor(Material::kEmissionColor), (Color{0, 0, 0, 1}));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// The list the backends walk must never keep a renderer whose engine is gone.
TEST(MeshRendererList, EmptiesWhenTheEngineShutsDown) {
  {
    headless::VirtualClock clock;
    Engine engine(clock);
    GameObject::Create("Thing").AddComponent<MeshRenderer>();
    GameObject::Create("Other").AddComponent<MeshRenderer>().SetEnabled(false);
    EXPECT_EQ(MeshRenderer::Enabled().size(), 1u);
  }
  EXPECT_TRUE(MeshRenderer::Enabled().empty());
}

}  // namespace
}  // namespace platform
