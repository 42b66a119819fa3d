#include <SDL.h>
#include <gtest/gtest.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/headless/NullRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/GlShaders.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "support/EngineFixture.h"

namespace platform::sdl {
namespace {

std::shared_ptr<const Mesh> Slab(Vector3 center, Vector3 size, Color color) {
  MeshBuilder b;
  b.SetColor(color, true);
  b.Box(center, size);
  return b.Build("slab");
}

// A grey floor with a tall red post in the middle, seen from straight above, lit from the side
// so the post throws its shadow along +x.
class GlRendererTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    std::string error;
    offscreen = OffscreenRenderer::Create(64, 64, 1, error);
    if (!offscreen) GTEST_SKIP() << "no off-screen GL here: " << error;
    GameObject& rig = GameObject::Create("Camera");
    rig.transform().SetPosition({0, 40, 0});
    rig.transform().SetRotation(Quaternion::Euler(90, 0, 0));
    camera = &rig.AddComponent<Camera>();
    camera->orthographicSize = 8;
    camera->backgroundColor = {0, 0, 1, 1};
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(Quaternion::Euler(45, 90, 0));  // travels along +x, downwards
    auto& light = sun.AddComponent<Light>();
    light.shadowStrength = 1.0f;
    auto& floor = GameObject::Create("Floor").AddComponent<MeshRenderer>();
    floor.mesh = Slab({0, -0.5f, 0}, {40, 1, 40}, {0.8f, 0.8f, 0.8f, 1});
    floor.castShadows = false;
    post = &GameObject::Create("Post").AddComponent<MeshRenderer>();
    post->mesh = Slab({0, 2, 0}, {2, 4, 2}, {1, 1, 1, 1});
    post->material().SetColor({1, 0.1f, 0.1f, 1});
    StepFrames(2);
  }
  void TearDown() override {
    Renderer::SetShadowsEnabled(true);
    Renderer::SetQuality(Renderer::Quality{});
    offscreen.reset();
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    EngineFixture::TearDown();
  }

  // The colour at a world point on the floor (y = 0) or the post's top, after drawing a frame.
  const uint8_t* At(float x, float z) {
    image = offscreen->Read();
    Vector3 screen = camera->WorldToScreenPoint({x, 0, z});
    return image.Pixel(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
  }

  std::unique_ptr<OffscreenRenderer> offscreen;
  Camera* camera = nullptr;
  MeshRenderer* post = nullptr;
  Image image;
};

TEST_F(GlRendererTest, DrawsTheTintedPostOverTheFloor) {
  offscreen->RenderFrame(*camera);
  const uint8_t* top = At(0, 0);
  EXPECT_GT(top[0], 120);
  EXPECT_LT(top[1], 60);
  EXPECT_LT(top[2], 60);
  const uint8_t* floor = At(-6, -6);
  EXPECT_GT(floor[0], 100);
  EXPECT_NEAR(floor[0], floor[2], 30);  // grey, not the blue of the background
  // The GL renderer submits what the shared batching made of the scene.
  headless::NullRenderer counting;
  counting.Render(*camera);
  EXPECT_EQ(offscreen->renderer().stats().drawCalls, counting.stats().drawCalls);
  EXPECT_EQ(offscreen->renderer().stats().drawCalls, 3u);  // floor and post, the post's shadow
}

TEST_F(GlRendererTest, GreyscaleTakesTheColourOut) {
  post->material().SetFloat(Material::kGreyscale, 1.0f);
  offscreen->RenderFrame(*camera);
  const uint8_t* top = At(0, 0);
  // Grey lit by a warm sun under a bluish sky: neutral to within the light's own tint.
  EXPECT_NEAR(top[0], top[1], 10);
  EXPECT_NEAR(top[1], top[2], 10);
}

TEST_F(GlRendererTest, ShadowsDarkenTheFloorBehindThePostOnlyWhenOn) {
  offscreen->RenderFrame(*camera);
  const int shaded = At(3.0f, 0)[0];
  const int open = At(-3.0f, 0)[0];
  EXPECT_LT(shaded, open - 40);

  Renderer::SetShadowsEnabled(false);
  offscreen->RenderFrame(*camera);
  EXPECT_NEAR(At(3.0f, 0)[0], At(-3.0f, 0)[0], 3);
  EXPECT_EQ(offscreen->renderer().stats().shadowDrawCalls, 0u);

  // Back on: the first frame draws its own map rather than showing a stale one.
  Renderer::SetShadowsEnabled(true);
  post->gameObject().transform().SetPosition({0, 0, 4});
  offscreen->RenderFrame(*camera);
  EXPECT_LT(At(3.0f, 4)[0], At(-3.0f, 4)[0] - 40);
  EXPECT_NEAR(At(3.0f, 0)[0], At(-3.0f, 0)[0], 3);
}

// Drawn at half size and stretched: the same picture over the whole surface, corners included,
// shadows and all; and back at full size when the level asks again.
TEST_F(GlRendererTest, ASceneDrawnSmallerIsStretchedOverTheWholeSurface) {
  Renderer::Quality quality;
  quality.samples = 1;
  quality.sceneScale = 0.5f;
  Renderer::SetQuality(quality);
  for (int frame = 0; frame < 2; ++frame) {
    offscreen->RenderFrame(*camera);
    const uint8_t* top = At(0, 0);
    EXPECT_GT(top[0], 120);
    EXPECT_LT(top[1], 60);
    EXPECT_LT(At(3.0f, 0)[0], At(-3.0f, 0)[0] - 40);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{63, 0}, std::pair{0, 63}, std::pair{63, 63}}) {
      const uint8_t* corner = image.Pixel(x, y);
      EXPECT_GT(corner[0], 100) << x << "," << y;
      EXPECT_NEAR(corner[0], corner[2], 30) << x << "," << y;  // the floor, not the sky behind it
    }
    quality.sceneScale = 1.0f;
    Renderer::SetQuality(quality);
  }
}

// The same shaders must build for OpenGL ES 3, where phones and browsers will run them.
TEST(GlShadersTest, BuildForOpenGlEs3) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("es", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    GTEST_SKIP() << "no OpenGL ES 3 context here: " << SDL_GetError();
  }
  const auto es = GlShaders::Dialect::Es30;
  using Shadows = GlShaders::Shadows;
  struct Stage {
    const char* name;
    GLenum kind;
    std::string source;
  };
  const Stage stages[] = {
      {"lit vertex", GL_VERTEX_SHADER, GlShaders::LitVertex(es, Shadows::None)},
      {"lit fragment", GL_FRAGMENT_SHADER, GlShaders::LitFragment(es, Shadows::None)},
      {"still-shadowed vertex", GL_VERTEX_SHADER, GlShaders::LitVertex(es, Shadows::Still)},
      {"still-shadowed fragment", GL_FRAGMENT_SHADER, GlShaders::LitFragment(es, Shadows::Still)},
      {"shadowed vertex", GL_VERTEX_SHADER, GlShaders::LitVertex(es, Shadows::StillAndMoving)},
      {"shadowed fragment", GL_FRAGMENT_SHADER, GlShaders::LitFragment(es, Shadows::StillAndMoving)},
      {"shadow-map vertex", GL_VERTEX_SHADER, GlShaders::ShadowVertex(es)},
      {"shadow-map fragment", GL_FRAGMENT_SHADER, GlShaders::ShadowFragment(es)},
      {"blob vertex", GL_VERTEX_SHADER, GlShaders::BlobVertex(es)},
      {"blob fragment", GL_FRAGMENT_SHADER, GlShaders::BlobFragment(es)},
      {"stretch vertex", GL_VERTEX_SHADER, GlShaders::StretchVertex(es)},
      {"stretch fragment", GL_FRAGMENT_SHADER, GlShaders::StretchFragment(es)},
  };
  for (const Stage& stage : stages) {
    GLuint shader = glCreateShader(stage.kind);
    const char* text = stage.source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    EXPECT_EQ(ok, GL_TRUE) << stage.name << ": " << log;
    glDeleteShader(shader);
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace platform::sdl
