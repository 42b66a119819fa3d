/*
 * Draws the shared render queue and the canvases' lists with desktop OpenGL. Create builds the
 * programs, buffers and tiny shadow maps, then draws once through them to warm the driver up. At
 * each frame Submit uploads one instance buffer that all the scene passes slice, draws the shadow
 * maps that are due, the lit batches and the blobs, and stretches a scaled-down scene onto the
 * target; SubmitInterface then blends the interface on top. Mesh copies are cached by mesh id and
 * dropped after long disuse. The passes share GL state, so their order and what each one restores
 * matter.
 */
#include "platform/sdl/GlRenderer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/sdl/GlRenderTarget.h"
#include "platform/sdl/GlShaders.h"
#include "platform/ui/UiAtlas.h"
#include "platform/ui/UiDrawList.h"

namespace platform::sdl {
namespace {

// Meshes not drawn for this many frames give their GPU copy back; the cache refills on demand.
constexpr uint64_t kEvictAfterFrames = 600;
// Attributes 0 to 2 carry a mesh vertex's position, normal and colour, so the instance data takes
// 3 to 7, four floats each. The vertex shaders have to use the same numbers.
constexpr GLuint kFirstInstanceAttribute = 3;
constexpr GLuint kInstanceAttributes = 5;
// Texels a side of the shadow maps until a frame asks for its level's: enough for the warm-up.
constexpr int kWarmUpShadowSize = 16;

// Returns 0 on failure, with the stage and the driver's log in `error`; otherwise the caller owns
// the shader. A log longer than 2047 characters is cut to fit.
GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

GLuint Link(const std::string& vertex, const std::string& fragment, std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
  if (!vs) return 0;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // The program holds on to its attached shaders: they are only marked here and go when the
  // program is deleted, so no one has to keep their names.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    error = std::string("link: ") + log;
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

// A location of -1 means the linked program has no such active uniform, and the matrix is skipped.
// With GL_FALSE the sixteen floats are taken column by column, as they lie in memory.
void SetMatrix(int location, const Matrix4x4& m) {
  if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, m.m.data());
}

}  // namespace

// When Init fails the half-built renderer is destroyed on return, and its destructor deletes what
// had been made so far.
std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer());
  if (!renderer->Init(error)) return nullptr;
  return renderer;
}

bool GlRenderer::Build(Program& program, const std::string& vertex, const std::string& fragment,
                       std::string& error) {
  program.id = Link(vertex, fragment, error);
  if (!program.id) return false;
  // All the scene programs are asked for the same list of names. A program that does not use one
  // gets -1, which the glUniform calls silently ignore, so one Program type serves them all.
  auto at = [&](const char* name) { return glGetUniformLocation(program.id, name); };
  program.viewProjection = at("uViewProjection");
  program.lightViewProjection = at("uLightViewProjection");
  program.lightDirection = at("uLightDirection");
  program.lightColor = at("uLightColor");
  program.ambientSky = at("uAmbientSky");
  program.ambientGround = at("uAmbientGround");
  program.shadowStrength = at("uShadowStrength");
  program.staticLight = at("uStaticLight");
  program.staticShadowMap = at("uStaticShadowMap");
  program.movingLight = at("uMovingLight");
  program.movingShadowMap = at("uMovingShadowMap");
  return true;
}

bool GlRenderer::Init(std::string& error) {
  const auto dialect = GlShaders::Dialect::DesktopCore33;
  using Shadows = GlShaders::Shadows;
  // The lit shader is built three times: without shadows, with the still casters' map, and with
  // both maps. Submit picks one per frame, so a frame without shadows runs a shader that was built
  // without them.
  auto lit = [&](Program& program, Shadows shadows) {
    return Build(program, GlShaders::LitVertex(dialect, shadows), GlShaders::LitFragment(dialect, shadows),
                 error);
  };
  if (!lit(_lit, Shadows::None) || !lit(_litStill, Shadows::Still) ||
      !lit(_litShadowed, Shadows::StillAndMoving)) {
    error = "the city shader does not build: " + error;
    return false;
  }
  if (!Build(_shadow, GlShaders::ShadowVertex(dialect), GlShaders::ShadowFragment(dialect), error)) {
    error = "the shadow shader does not build: " + error;
    return false;
  }
  if (!Build(_blob, GlShaders::BlobVertex(dialect), GlShaders::BlobFragment(dialect), error)) {
    error = "the blob shader does not build: " + error;
    return false;
  }

  std::string interfaceError;
  _interfaceProgram =
      Link(GlShaders::InterfaceVertex(dialect), GlShaders::InterfaceFragment(dialect), interfaceError);
  if (!_interfaceProgram) {
    error = "the interface shader does not build: " + interfaceError;
    return false;
  }
  std::string stretchError;
  _stretchProgram =
      Link(GlShaders::StretchVertex(dialect), GlShaders::StretchFragment(dialect), stretchError);
  if (!_stretchProgram) {
    error = "the stretch shader does not build: " + stretchError;
    return false;
  }
  _stretchScene = glGetUniformLocation(_stretchProgram, "uScene");
  // Stays empty: the stretch draw reads no vertex buffer, but a core profile refuses to draw with
  // no vertex array bound.
  glGenVertexArrays(1, &_stretchVertexArray);

  _interfaceScreenSize = glGetUniformLocation(_interfaceProgram, "uScreenSize");
  _interfaceAtlas = glGetUniformLocation(_interfaceProgram, "uAtlas");
  glGenVertexArrays(1, &_interfaceVertexArray);
  glGenBuffers(1, &_interfaceVertexBuffer);
  glGenBuffers(1, &_interfaceIndexBuffer);
  glBindVertexArray(_interfaceVertexArray);
  // glVertexAttribPointer records whichever buffer is bound at the time of the call, so the vertex
  // buffer has to be bound before the attributes are described.
  glBindBuffer(GL_ARRAY_BUFFER, _interfaceVertexBuffer);
  const auto uiStride = static_cast<GLsizei>(sizeof(ui::UiVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, uiStride,
                        reinterpret_cast<const void*>(offsetof(ui::UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, uiStride,
                        reinterpret_cast<const void*>(offsetof(ui::UiVertex, uv)));
  glEnableVertexAttribArray(2);
  // Normalised: the shader sees a byte of 255 as 1.0 and one of 128 as about 0.502.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, uiStride,
                        reinterpret_cast<const void*>(offsetof(ui::UiVertex, r)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _interfaceIndexBuffer);  // remembered by the vertex array
  glBindVertexArray(0);
  glGenTextures(1, &_atlasTexture);
  glBindTexture(GL_TEXTURE_2D, _atlasTexture);
  // The default filter expects mipmaps, and a texture without them would count as incomplete and
  // not sample properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // One texel of the atlas' format until the first atlas goes up, so the warm-up samples a
  // complete texture like the one the interface will draw with.
  const uint8_t white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // Must follow the real size of the texture's storage: SubmitInterface compares the atlas with it
  // to choose between refilling the storage and allocating it anew.
  _atlasWidth = _atlasHeight = 1;

  glGenBuffers(1, &_instanceBuffer);

  // The maps get their level's size at the first frame with shadows, once the level is known: one
  // made at the default size here would be touched by its clear and count towards the peak memory.
  if (!Resize(_staticShadows, kWarmUpShadowSize, error) || !Resize(_movingShadows, kWarmUpShadowSize, error))
    return false;
  // Has to come after everything above, since it draws with all the programs, the instance and
  // interface buffers, the atlas texture and both shadow maps.
  WarmUp();
  Log::Line(std::string("[GlRenderer] ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) +
            ", OpenGL " + reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  return true;
}

void GlRenderer::WarmUp() {
  // A software driver compiles each program for the state and the surface formats it is drawn
  // with at its first draw, tens of milliseconds each: the loading screen's and the city's first
  // frames would pay for all of them. One small triangle through every program, on each kind of
  // surface the frames draw on (the window's own, bound now when there is one, an off-screen one
  // and the smaller scene's), pays now, before the loading screen.
  MeshBuilder builder;
  builder.Triangle({-1, -1, 0.5f}, {1, -1, 0.5f}, {0, 1, 0.5f}, {0, 0, -1});
  const std::shared_ptr<const Mesh> triangle = builder.Build("warm-up");
  RenderInstance instance;
  // The three rows of an identity transform, with the offset in each row's fourth number left at
  // 0: the triangle stays where its vertices put it.
  instance.modelRows = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof instance, &instance, GL_STREAM_DRAW);
  // One copy, starting at instance 0: the single instance just uploaded.
  const std::vector<DrawBatch> batch{DrawBatch{triangle.get(), 0, 1}};
  const ui::UiVertex corners[3] = {{{0, 0}, {0, 0}, 255, 255, 255, 128},
                                   {{4, 0}, {1, 0}, 255, 255, 255, 128},
                                   {{0, 4}, {0, 1}, 255, 255, 255, 128}};
  const uint32_t cornerIndices[3] = {0, 1, 2};
  // Binding the vertex array also brings back its index buffer, so the upload to
  // GL_ELEMENT_ARRAY_BUFFER below reaches the interface's own.
  glBindVertexArray(_interfaceVertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _interfaceVertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof cornerIndices, cornerIndices, GL_STREAM_DRAW);
  glBindVertexArray(0);

  GLint window = 0;
  // Remembered because the calls below bind other framebuffers, and some leave 0 bound; it is
  // bound again near the end.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
  std::string error;
  // Warms up the shadow program and, through DrawBatches, puts the triangle into the mesh cache,
  // where the end of this method expects to find it.
  DrawShadowMap(_staticShadows, batch, Matrix4x4());
  // DrawShadowMap marked the map as ready, but it holds nothing of the scene.
  _staticShadows.ready = false;
  // Not being able to make this surface, or the small scene below, does not stop the start: it is
  // left out of the list and `error` is not passed on.
  std::unique_ptr<GlRenderTarget> target = GlRenderTarget::Create(4, 4, 1, error);
  std::vector<GLuint> surfaces{static_cast<GLuint>(window)};
  if (target) {
    target->Bind();
    GLint offscreen = 0;
    // GlRenderTarget does not give out its framebuffer's name, so it is asked of GL while the
    // target is bound.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &offscreen);
    surfaces.push_back(static_cast<GLuint>(offscreen));
  }
  const bool scene = Resize(_scene, 4, 4, error);
  if (scene) surfaces.push_back(_scene.framebuffer);
  for (GLuint surface : surfaces) {
    WarmUp(surface, batch);
    // The scene surface is left out because Stretch samples its colour texture, and GL leaves the
    // result undefined when a texture is read while it is being drawn into.
    if (scene && surface != _scene.framebuffer) Stretch(surface, 4, 4);
  }
  // Waits until the draws are done, so that their cost falls here and not in the first frame that
  // follows.
  glFinish();
  for (GLuint surface : surfaces) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (scene) Release(_scene);
  // The map is cleared again: it holds no caster until the city draws into it.
  glBindFramebuffer(GL_FRAMEBUFFER, _staticShadows.framebuffer);
  glClear(GL_DEPTH_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
  target.reset();
  // The triangle's mesh lives only as long as this method, so its GPU copy goes at once instead of
  // waiting for EvictUnused.
  Release(_meshes.at(triangle->id()));
  _meshes.erase(triangle->id());
}

// Draws the batch with each lit program and the blob program, then three interface vertices. The
// blend factors are those of DrawBlobs and SubmitInterface: change them together, because a driver
// that compiles for the state in use gains nothing from a warm-up in another state.
void GlRenderer::WarmUp(unsigned surface, const std::vector<DrawBatch>& batch) {
  glBindFramebuffer(GL_FRAMEBUFFER, surface);
  glViewport(0, 0, 4, 4);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  // Puts the maps on the same texture units as Submit: the moving casters' on 1, the still
  // casters' on 0. Unit 0 is selected last, so the atlas bound further down lands there, where the
  // interface program looks for it.
  for (const Program* program : {&_lit, &_litStill, &_litShadowed}) {
    glUseProgram(program->id);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _movingShadows.texture);
    glUniform1i(program->movingShadowMap, 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _staticShadows.texture);
    glUniform1i(program->staticShadowMap, 0);
    DrawBatches(batch);
  }
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glDepthMask(GL_FALSE);
  glUseProgram(_blob.id);
  DrawBatches(batch);
  glDepthMask(GL_TRUE);

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(_interfaceProgram);
  glUniform2f(_interfaceScreenSize, 4.0f, 4.0f);
  glUniform1i(_interfaceAtlas, 0);
  glBindTexture(GL_TEXTURE_2D, _atlasTexture);
  glBindVertexArray(_interfaceVertexArray);
  glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glUseProgram(0);
}

// Putting the fields back to their defaults makes a second Release harmless and makes the next
// Resize build the map anew.
void GlRenderer::Release(ShadowMap& map) {
  if (map.framebuffer) glDeleteFramebuffers(1, &map.framebuffer);
  if (map.texture) glDeleteTextures(1, &map.texture);
  map = ShadowMap{};
}

// Submit calls this in every frame with shadows, so a map that already has the right size returns
// at once. Otherwise the old map goes first, along with its contents, light matrix and ready flag,
// and what it showed must be drawn again. Making a map binds framebuffer 0 at the end, so callers
// have to bind their own.
bool GlRenderer::Resize(ShadowMap& map, int size, std::string& error) {
  if (map.texture && map.size == size) return true;
  Release(map);
  map.size = size;
  glGenTextures(1, &map.texture);
  glBindTexture(GL_TEXTURE_2D, map.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Past its edges a map reads as the far plane, so whatever it does not cover is lit.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  const float farPlane[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, farPlane);
  // Sampling then gives the result of a comparison instead of a depth: 1 where the tested depth is
  // at most the stored one. With 0.4 stored, a point at 0.6 gets 0 and is in shadow; against the
  // border's 1.0, depths up to 1 pass and are lit.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &map.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.texture, 0);
  // The map has depth only. Without naming no colour buffer for drawing and reading, desktop GL
  // can call a framebuffer with no colour attachment incomplete.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // Until something is drawn into it, the map holds no shadow at all.
  glViewport(0, 0, size, size);
  glClear(GL_DEPTH_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    error = "the shadow map framebuffer of " + std::to_string(size) + " texels a side is incomplete";
    Release(map);
    return false;
  }
  return true;
}

void GlRenderer::Release(SceneSurface& surface) {
  if (surface.framebuffer) glDeleteFramebuffers(1, &surface.framebuffer);
  if (surface.color) glDeleteTextures(1, &surface.color);
  if (surface.depth) glDeleteRenderbuffers(1, &surface.depth);
  surface = SceneSurface{};
}

// Keeps the surface while its size stays the same, and otherwise replaces it. Colour is a texture
// because Stretch samples it; depth is only tested against while the scene is drawn, so a
// renderbuffer is enough. Like the shadow maps' Resize, making a surface leaves framebuffer 0
// bound.
bool GlRenderer::Resize(SceneSurface& surface, int width, int height, std::string& error) {
  if (surface.framebuffer && surface.width == width && surface.height == height) return true;
  Release(surface);
  surface.width = width;
  surface.height = height;
  glGenTextures(1, &surface.color);
  glBindTexture(GL_TEXTURE_2D, surface.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Linear filtering blends neighbouring texels when the smaller picture is enlarged, instead of
  // showing them as blocks.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &surface.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, surface.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &surface.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, surface.depth);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    error = "the scene surface of " + std::to_string(width) + "x" + std::to_string(height) +
            " pixels is incomplete";
    Release(surface);
    return false;
  }
  return true;
}

// Covers `target` with the colours of _scene, overwriting what was there. Depth testing and
// culling are off, so neither the target's depth nor the triangle's winding can hide it.
void GlRenderer::Stretch(unsigned target, int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUseProgram(_stretchProgram);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _scene.color);
  glUniform1i(_stretchScene, 0);
  glBindVertexArray(_stretchVertexArray);
  // Three vertices without any buffer behind them: the vertex shader has to work out the corners
  // by itself.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // Switched on again because Submit may draw the moving casters' map right after this, and
  // without the depth test that map would record nothing.
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
}

// Does not reset the names, unlike the other Release methods: the caller must drop the cache entry
// straight away, or the names could be deleted twice.
void GlRenderer::Release(GpuMesh& mesh) {
  glDeleteVertexArrays(1, &mesh.vertexArray);
  glDeleteBuffers(1, &mesh.vertexBuffer);
  glDeleteBuffers(1, &mesh.indexBuffer);
}

// The GL context must still be current here, as the names being deleted belong to it.
GlRenderer::~GlRenderer() {
  for (auto& [id, mesh] : _meshes) Release(mesh);
  if (_instanceBuffer) glDeleteBuffers(1, &_instanceBuffer);
  if (_interfaceVertexArray) glDeleteVertexArrays(1, &_interfaceVertexArray);
  if (_interfaceVertexBuffer) glDeleteBuffers(1, &_interfaceVertexBuffer);
  if (_interfaceIndexBuffer) glDeleteBuffers(1, &_interfaceIndexBuffer);
  if (_atlasTexture) glDeleteTextures(1, &_atlasTexture);
  if (_interfaceProgram) glDeleteProgram(_interfaceProgram);
  if (_stretchProgram) glDeleteProgram(_stretchProgram);
  if (_stretchVertexArray) glDeleteVertexArrays(1, &_stretchVertexArray);
  Release(_scene);
  Release(_staticShadows);
  Release(_movingShadows);
  if (_lit.id) glDeleteProgram(_lit.id);
  if (_litStill.id) glDeleteProgram(_litStill.id);
  if (_litShadowed.id) glDeleteProgram(_litShadowed.id);
  if (_shadow.id) glDeleteProgram(_shadow.id);
  if (_blob.id) glDeleteProgram(_blob.id);
}

// Returns the GPU copy of a mesh, making it on first use, and stamps it with the current frame so
// that EvictUnused leaves it alone. An id already in the cache is not uploaded again, so changed
// geometry has to come under a new id.
GlRenderer::GpuMesh& GlRenderer::Upload(const Mesh& mesh) {
  auto [it, added] = _meshes.try_emplace(mesh.id());
  GpuMesh& gpu = it->second;
  gpu.lastUsedFrame = _frame;
  if (!added) return gpu;
  glGenVertexArrays(1, &gpu.vertexArray);
  glGenBuffers(1, &gpu.vertexBuffer);
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(MeshVertex)),
               mesh.vertices().data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, r)));
  // A divisor of 1 moves these attributes on once per drawn copy instead of once per vertex. Their
  // pointers are left to DrawBatches, since the offset differs from batch to batch.
  for (GLuint i = 0; i < kInstanceAttributes; ++i) {
    glEnableVertexAttribArray(kFirstInstanceAttribute + i);
    glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
  }
  glGenBuffers(1, &gpu.indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);  // remembered by the vertex array
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(uint32_t)),
               mesh.indices().data(), GL_STATIC_DRAW);
  gpu.indexCount = static_cast<int>(mesh.indices().size());
  return gpu;
}

// Draws each batch with one instanced call. The caller has already chosen the program, its
// uniforms, the framebuffer and the depth, cull and blend state, and has filled the instance
// buffer that the batches index into.
void GlRenderer::DrawBatches(const std::vector<DrawBatch>& batches) {
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  for (const DrawBatch& batch : batches) {
    // Upload binds the vertex buffer of a mesh it sees for the first time, which is why the
    // instance buffer is bound again before the pointers are set.
    GpuMesh& gpu = Upload(*batch.mesh);
    glBindVertexArray(gpu.vertexArray);
    // ES 3 has no base instance, so the instance attributes are pointed at the batch's slice.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // A batch whose first instance is 3 starts three RenderInstance sizes into the buffer. Each
    // attribute then reads 16 bytes after the one before it: attribute 5, the third, starts at
    // base + 32.
    const size_t base = static_cast<size_t>(batch.firstInstance) * sizeof(RenderInstance);
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
      glVertexAttribPointer(kFirstInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(RenderInstance),
                            reinterpret_cast<const void*>(base + i * 4 * sizeof(float)));
    }
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.instanceCount));
  }
  glBindVertexArray(0);
}

// Only goes by the frame stamps Upload leaves. Submit calls it every 600 frames, so a mesh goes
// between 601 and 1200 frames after its last use: one last drawn in frame 599 goes at 1200, one
// last drawn in frame 600 stays until 1800.
void GlRenderer::EvictUnused() {
  for (auto it = _meshes.begin(); it != _meshes.end();) {
    if (_frame - it->second.lastUsedFrame > kEvictAfterFrames) {
      Release(it->second);
      // erase returns the entry after the removed one, so the loop moves on only in the other
      // branch.
      it = _meshes.erase(it);
    } else {
      ++it;
    }
  }
}

// Draws the scene onto the framebuffer that is bound on entry and leaves it bound. The instance
// upload has to come first, because the shadow, lit and blob passes all read their copies from
// that one buffer.
void GlRenderer::Submit(const RenderQueue& queue, const Camera& camera) {
  ++_frame;
  GLint target = 0;
  // Asked for before anything else is bound: resizing a surface and drawing a shadow map both
  // change the binding.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);

  const auto& instances = queue.instances();
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  // A fresh store each frame: the driver need not wait for the last frame's draws to finish.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(RenderInstance)),
               instances.data(), GL_STREAM_DRAW);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Meshes turn their front faces to the viewer as clockwise on screen: the world is left-handed.
  glFrontFace(GL_CW);

  const Renderer::Quality& quality = Renderer::quality();
  // Both flags come from the queue and not from the settings, so that the passes match the batches
  // that were built for this frame.
  const bool shadows = queue.shadows();
  const bool moving = queue.movingShadows();
  if (shadows) {
    std::string error;
    if (!Resize(_staticShadows, quality.staticShadowSize, error) ||
        !Resize(_movingShadows, quality.movingShadowSize, error)) {
      Log::Line("[GlRenderer] " + error);
    }
    // The still casters' map is drawn up front, but only in a frame that changed it.
    if (queue.staticShadowRedrawn()) {
      DrawShadowMap(_staticShadows, queue.staticShadowBatches(), queue.staticLightViewProjection());
    }
  }
  // The colour pass reads the moving casters' map drawn at the end of the previous frame, with
  // the light matrix it was drawn with, and this frame's map is drawn after it: a software
  // rasteriser then fills the frame on its worker threads while this thread feeds it the
  // casters, instead of waiting for the map first. Moving shadows trail by one frame, which
  // nobody can see. A first frame, or the first after they come back on, draws its map up front.
  if (moving && !_movingShadows.ready) {
    DrawShadowMap(_movingShadows, queue.movingShadowBatches(), queue.movingLightViewProjection());
  }
  // Falls to false while moving shadows are off, so that an outdated map is not sampled when they
  // come back.
  _movingShadows.ready = moving;

  // A scene smaller than the surface: fewer pixels to light, stretched over the surface after.
  const int width = Screen::width(), height = Screen::height();
  bool scaled = false;
  if (quality.sceneScale < 1.0f) {
    // At a scale of 0.75 a surface of 1280x720 gets a scene of 960x540. The lower bound of 1 keeps
    // a tiny window or scale from rounding to an empty surface.
    const int sceneWidth =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * quality.sceneScale)));
    const int sceneHeight =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * quality.sceneScale)));
    std::string error;
    // If the smaller surface cannot be made, `scaled` stays false and the scene goes straight to
    // the target at full size.
    scaled = Resize(_scene, sceneWidth, sceneHeight, error);
    if (!scaled) Log::Line("[GlRenderer] drawing the scene at full size: " + error);
  } else if (_scene.framebuffer) {
    Release(_scene);
  }
  if (scaled) {
    glBindFramebuffer(GL_FRAMEBUFFER, _scene.framebuffer);
    glViewport(0, 0, _scene.width, _scene.height);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, width, height);
  }
  Color sky = camera.backgroundColor;
  // The clear colour is context state, set again at each frame because the camera may have changed
  // it.
  glClearColor(sky.r, sky.g, sky.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const LightingData& light = queue.lighting();
  // Without shadows the plain program is used, whatever `moving` says; with them, `moving` decides
  // between both maps and the still one alone.
  const Program& lit = !shadows ? _lit : moving ? _litShadowed : _litStill;
  glUseProgram(lit.id);
  SetMatrix(lit.viewProjection, queue.viewProjection());
  glUniform3f(lit.lightDirection, light.direction.x, light.direction.y, light.direction.z);
  glUniform3f(lit.lightColor, light.color.r, light.color.g, light.color.b);
  glUniform3f(lit.ambientSky, light.ambientSky.r, light.ambientSky.g, light.ambientSky.b);
  glUniform3f(lit.ambientGround, light.ambientGround.r, light.ambientGround.g, light.ambientGround.b);
  if (shadows) {
    glUniform1f(lit.shadowStrength, light.shadowStrength);
    // Uses the matrix stored with the map and not one from the queue: the map may have been drawn
    // many frames ago, and its texels only fit the matrix they were drawn with.
    SetMatrix(lit.staticLight, _staticShadows.lightViewProjection);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _staticShadows.texture);
    glUniform1i(lit.staticShadowMap, 0);
  }
  if (moving) {
    SetMatrix(lit.movingLight, _movingShadows.lightViewProjection);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _movingShadows.texture);
    glUniform1i(lit.movingShadowMap, 1);
    glActiveTexture(GL_TEXTURE0);
  }
  DrawBatches(queue.batches());
  // Blobs come after the lit batches, whose depth they are tested against, and before the stretch,
  // so that they land in the smaller scene as well.
  if (!queue.blobBatches().empty()) DrawBlobs(queue);
  if (scaled) Stretch(static_cast<GLuint>(target), width, height);
  if (moving) DrawShadowMap(_movingShadows, queue.movingShadowBatches(), queue.movingLightViewProjection());
  // SubmitInterface binds no framebuffer of its own, and the shadow pass just above leaves its
  // map's bound, so the target has to be put back here.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glUseProgram(0);

  if (_frame % kEvictAfterFrames == 0) EvictUnused();
}

// Draws one canvas onto the framebuffer that Submit left bound. The commands share one vertex and
// one index upload and are drawn in list order.
void GlRenderer::SubmitInterface(const ui::UiDrawList& list) {
  const ui::UiAtlas* atlas = list.atlas();
  if (!atlas || list.Empty()) return;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _atlasTexture);
  // The texels go up only when another atlas comes in or this one's version has moved on;
  // otherwise the texture already holds them.
  if (atlas != _atlasUploaded || atlas->version() != _atlasVersion) {
    const Image& image = atlas->image();
    // Rows go up in the order the image stores them, so v = 0 is the image's top row, as the atlas says.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (image.width == _atlasWidth && image.height == _atlasHeight) {
      // New glyphs in an atlas of the same size: the texture's storage is kept, only its texels go.
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                      image.pixels.data());
    } else {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   image.pixels.data());
      _atlasWidth = image.width;
      _atlasHeight = image.height;
    }
    _atlasUploaded = atlas;
    _atlasVersion = atlas->version();
  }

  // Without the depth test the order of drawing alone decides what covers what, so later commands
  // and later canvases end up on top.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Straight alpha, as the atlas and the vertex colours hold it; the target's alpha still adds up.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, Screen::width(), Screen::height());
  glUseProgram(_interfaceProgram);
  glUniform2f(_interfaceScreenSize, static_cast<float>(Screen::width()),
              static_cast<float>(Screen::height()));
  glUniform1i(_interfaceAtlas, 0);
  // Has to be bound before the uploads: the index data goes to the buffer that this vertex array
  // remembers.
  glBindVertexArray(_interfaceVertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _interfaceVertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(ui::UiVertex)),
               list.vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size() * sizeof(uint32_t)),
               list.indices().data(), GL_STREAM_DRAW);
  for (const ui::UiDrawCommand& command : list.commands()) {
    if (command.clipped) {
      glEnable(GL_SCISSOR_TEST);
      // Scissor boxes are whole pixels, bottom-left origin like the list: round outward.
      const auto x0 = static_cast<GLint>(std::floor(command.clipRect.XMin()));
      const auto y0 = static_cast<GLint>(std::floor(command.clipRect.YMin()));
      const auto x1 = static_cast<GLint>(std::ceil(command.clipRect.XMax()));
      const auto y1 = static_cast<GLint>(std::ceil(command.clipRect.YMax()));
      // A clip from 10.4 to 20.2 becomes pixels 10 to 21, a box 11 wide, so partly covered pixels
      // are kept. GL rejects a negative width or height, so a rectangle turned inside out becomes
      // an empty box that draws nothing.
      glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    // The start is given in bytes: a command whose first index is 6 begins 24 bytes into the index
    // buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<size_t>(command.firstIndex) * sizeof(uint32_t)));
  }
  // The scissor box also limits glClear, so leaving it on would clear only part of the next frame.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glUseProgram(0);
}

void GlRenderer::DrawBlobs(const RenderQueue& queue) {
  // Over the lit scene, where the depth test hides them under whatever stands in front; they
  // write no depth, and are pulled a little towards the viewer to win over the ground they lie on.
  glEnable(GL_BLEND);
  // A blob of alpha 0.25 leaves three quarters of the colour under it. The alpha factors, zero and
  // one, keep the target's own alpha as it was.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -4.0f);
  glUseProgram(_blob.id);
  SetMatrix(_blob.viewProjection, queue.viewProjection());
  glUniform1f(_blob.shadowStrength, queue.lighting().shadowStrength);
  DrawBatches(queue.blobBatches());
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
  // Depth writes must be back on before the next shadow map or frame, because glClear leaves the
  // depth buffer untouched while they are off.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Fills the map with the casters' depths as seen through `light`. The map is cleared first, so an
// empty list leaves it without shadows. The map's framebuffer and viewport stay set, and the
// caller has to restore its own.
void GlRenderer::DrawShadowMap(ShadowMap& map, const std::vector<DrawBatch>& casters,
                               const Matrix4x4& light) {
  if (!map.texture) return;
  glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
  glViewport(0, 0, map.size, map.size);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths slightly away from the light, more so on slopes. Without it a lit
  // surface would compare with its own rounded depth and shade itself in stripes.
  glPolygonOffset(1.5f, 3.0f);
  glUseProgram(_shadow.id);
  SetMatrix(_shadow.lightViewProjection, light);
  DrawBatches(casters);
  glDisable(GL_POLYGON_OFFSET_FILL);
  // Kept with the map because the colour pass may sample it in a later frame, when the queue
  // already holds a newer matrix.
  map.lightViewProjection = light;
  map.ready = true;
}

}  // namespace platform::sdl
