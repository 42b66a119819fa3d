#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/Renderer.h"

namespace platform::sdl {

// The OpenGL 3.3 core renderer: one instanced draw call per mesh in view, a depth-only pass into
// the shadow map first when shadows are on, then the canvases blended over the scene with one draw
// call per clip rectangle of their lists. Draws into whatever framebuffer is bound when Render
// is called (the window's, or an off-screen target). Needs a current GL context for its whole
// life; main thread only.
class GlRenderer final : public Renderer {
 public:
  static constexpr int kShadowMapSize = 1536;

  // nullptr, with `error` saying why, when the context cannot run the shaders.
  static std::unique_ptr<GlRenderer> Create(std::string& error);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

 protected:
  void Submit(const RenderQueue& queue, const Camera& camera) override;
  void SubmitInterface(const ui::UiDrawList& list) override;

 private:
  struct GpuMesh {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;
    uint64_t lastUsedFrame = 0;
  };
  // A linked program and its uniforms' locations (-1 where a build has no such uniform).
  struct Program {
    unsigned id = 0;
    int viewProjection = -1;
    int lightViewProjection = -1;
    int lightDirection = -1, lightColor = -1, ambientSky = -1, ambientGround = -1;
    int shadowStrength = -1, shadowMap = -1;
  };

  GlRenderer() = default;
  bool Init(std::string& error);
  static bool Build(Program& program, const std::string& vertex, const std::string& fragment,
                    std::string& error);
  static void Release(GpuMesh& mesh);
  GpuMesh& Upload(const Mesh& mesh);
  void DrawBatches(const std::vector<DrawBatch>& batches);
  void DrawShadowMap(const RenderQueue& queue);
  void EvictUnused();

  Program _lit;          // without shadows
  Program _litShadowed;  // with the shadow map
  Program _shadow;       // depth only, into the shadow map
  unsigned _interfaceProgram = 0;
  int _interfaceScreenSize = -1;
  int _interfaceAtlas = -1;
  unsigned _interfaceVertexArray = 0;
  unsigned _interfaceVertexBuffer = 0;
  unsigned _interfaceIndexBuffer = 0;
  unsigned _atlasTexture = 0;
  const void* _atlasUploaded = nullptr;  // the atlas the texture holds, at _atlasVersion
  uint64_t _atlasVersion = 0;
  unsigned _instanceBuffer = 0;
  unsigned _shadowTexture = 0;
  unsigned _shadowFramebuffer = 0;
  Matrix4x4 _shadowMapMatrix;    // the light's view and projection the shadow map was drawn with
  bool _shadowMapReady = false;  // the map holds the last frame's casters
  std::unordered_map<uint64_t, GpuMesh> _meshes;
  uint64_t _frame = 0;
};

}  // namespace platform::sdl
