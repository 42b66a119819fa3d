#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/Renderer.h"

namespace platform::sdl {

// The OpenGL 3.3 core renderer: one instanced draw call per mesh in view, nearest first; depth-only
// passes into the two shadow maps when shadows are on (the still casters' only when they change,
// the moving casters' each frame); at a scene scale below 1 the scene goes into a smaller surface
// stretched over the target afterwards; then the canvases, at full size, blended over the scene with one draw
// call per clip rectangle of their lists. Draws into whatever framebuffer is bound when Render is called (the
// window's, or an off-screen target). Needs a current GL context for its whole life; main thread only.
class GlRenderer final : public Renderer {
 public:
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
    int shadowStrength = -1;
    int staticLight = -1, staticShadowMap = -1;
    int movingLight = -1, movingShadowMap = -1;
  };
  // A depth texture the light draws into, and the light's view and projection it was drawn with.
  struct ShadowMap {
    unsigned texture = 0;
    unsigned framebuffer = 0;
    int size = 0;
    Matrix4x4 lightViewProjection;
    bool ready = false;  // holds casters, not only the cleared far plane
  };

  // Where the scene is drawn at a scene scale below 1: a colour texture the stretch samples, and depth.
  struct SceneSurface {
    unsigned framebuffer = 0;
    unsigned color = 0;
    unsigned depth = 0;
    int width = 0;
    int height = 0;
  };

  GlRenderer() = default;
  bool Init(std::string& error);
  static bool Build(Program& program, const std::string& vertex, const std::string& fragment,
                    std::string& error);
  static void Release(GpuMesh& mesh);
  GpuMesh& Upload(const Mesh& mesh);
  void DrawBatches(const std::vector<DrawBatch>& batches);
  static bool Resize(ShadowMap& map, int size, std::string& error);
  static void Release(ShadowMap& map);
  void DrawShadowMap(ShadowMap& map, const std::vector<DrawBatch>& casters, const Matrix4x4& light);
  void DrawBlobs(const RenderQueue& queue);
  static bool Resize(SceneSurface& surface, int width, int height, std::string& error);
  static void Release(SceneSurface& surface);
  // Draws the scene surface over the whole of `target`, `width` x `height` pixels.
  void Stretch(unsigned target, int width, int height);
  void EvictUnused();
  void WarmUp();
  // Every program once on `surface`, 4 x 4 pixels or more.
  void WarmUp(unsigned surface, const std::vector<DrawBatch>& batch);

  Program _lit;          // without shadows
  Program _litStill;     // with the still casters' map
  Program _litShadowed;  // with both maps
  Program _shadow;       // depth only, into a shadow map
  Program _blob;         // the moving casters' blobs
  unsigned _interfaceProgram = 0;
  int _interfaceScreenSize = -1;
  int _interfaceAtlas = -1;
  unsigned _interfaceVertexArray = 0;
  unsigned _interfaceVertexBuffer = 0;
  unsigned _interfaceIndexBuffer = 0;
  unsigned _atlasTexture = 0;
  const void* _atlasUploaded = nullptr;  // the atlas the texture holds, at _atlasVersion
  uint64_t _atlasVersion = 0;
  int _atlasWidth = 0;  // the texture's storage
  int _atlasHeight = 0;
  unsigned _stretchProgram = 0;
  int _stretchScene = -1;
  unsigned _stretchVertexArray = 0;  // holds nothing: core profiles draw only with one bound
  SceneSurface _scene;
  unsigned _instanceBuffer = 0;
  ShadowMap _staticShadows;
  ShadowMap _movingShadows;  // ready: it holds the last frame's casters
  std::unordered_map<uint64_t, GpuMesh> _meshes;
  uint64_t _frame = 0;
};

}  // namespace platform::sdl
