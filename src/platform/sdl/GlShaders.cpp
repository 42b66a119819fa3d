#include "platform/sdl/GlShaders.h"

namespace platform::sdl {
namespace {

std::string Prelude(GlShaders::Dialect dialect, bool shadows = false) {
  std::string prelude = dialect == GlShaders::Dialect::Es30
                            ? "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n"
                            : "#version 330 core\n";
  if (shadows) prelude += "#define SHADOWS 1\n";
  return prelude;
}

// The instance attributes: the object's matrix as three rows, then its material values.
constexpr const char* kInstanceInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aRow0;
layout(location = 4) in vec4 aRow1;
layout(location = 5) in vec4 aRow2;
layout(location = 6) in vec4 aTint;
layout(location = 7) in vec4 aEmissionGrey;

vec3 WorldPosition() {
  vec4 p = vec4(aPosition, 1.0);
  return vec3(dot(aRow0, p), dot(aRow1, p), dot(aRow2, p));
}
)";

constexpr const char* kLitVertex = R"(
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;

out vec3 vColor;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vEmissionGrey;
#ifdef SHADOWS
out vec4 vShadowPosition;
#endif

void main() {
  vec3 world = WorldPosition();
  // The cofactor matrix turns normals correctly under non-uniform scale and costs three crosses.
  vec3 c0 = vec3(aRow0.x, aRow1.x, aRow2.x);
  vec3 c1 = vec3(aRow0.y, aRow1.y, aRow2.y);
  vec3 c2 = vec3(aRow0.z, aRow1.z, aRow2.z);
  vNormal = mat3(cross(c1, c2), cross(c2, c0), cross(c0, c1)) * aNormal;
  vColor = mix(aColor.rgb, aColor.rgb * aTint.rgb, aColor.a);
  vWorld = world;
  vEmissionGrey = aEmissionGrey;
#ifdef SHADOWS
  vShadowPosition = uLightViewProjection * vec4(world, 1.0);
#endif
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

constexpr const char* kLitFragment = R"(
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;

in vec3 vColor;
in vec3 vNormal;
in vec3 vWorld;
in vec4 vEmissionGrey;

out vec4 fragColor;

#ifdef SHADOWS
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
in vec4 vShadowPosition;

float Sunlit(vec3 normal) {
  vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // Steeper faces need more bias against acne. One lookup: the linear filter of the comparison
  // already blends four texels, and software rasterisers pay for every extra tap.
  float slope = 1.0 - clamp(dot(normal, -uLightDirection), 0.0, 1.0);
  return texture(uShadowMap, vec3(p.xy, p.z - (0.0006 + 0.0018 * slope)));
}
#endif

void main() {
  vec3 normal = normalize(vNormal);
  vec3 base = vColor;
  float grey = dot(base, vec3(0.299, 0.587, 0.114));
  base = mix(base, vec3(grey * 0.9 + 0.08), vEmissionGrey.a);

  float direct = max(dot(normal, -uLightDirection), 0.0);
#ifdef SHADOWS
  if (direct > 0.0) direct *= 1.0 - uShadowStrength * (1.0 - Sunlit(normal));
#endif
  vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
  // Walls darken a little towards the ground, which seats buildings on their plots.
  float contact = mix(1.0, mix(0.72, 1.0, clamp(vWorld.y / 1.6, 0.0, 1.0)), 1.0 - abs(normal.y));
  vec3 color = base * (ambient + uLightColor * direct) * contact + vEmissionGrey.rgb;
  fragColor = vec4(color, 1.0);
}
)";

constexpr const char* kShadowVertex = R"(
uniform mat4 uLightViewProjection;

void main() {
  gl_Position = uLightViewProjection * vec4(WorldPosition(), 1.0);
}
)";

constexpr const char* kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

constexpr const char* kInterfaceVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kInterfaceFragment = R"(
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = texture(uAtlas, vUv) * vColor; }
)";

}  // namespace

std::string GlShaders::LitVertex(Dialect dialect, bool shadows) {
  return Prelude(dialect, shadows) + kInstanceInputs + kLitVertex;
}
std::string GlShaders::LitFragment(Dialect dialect, bool shadows) {
  return Prelude(dialect, shadows) + kLitFragment;
}
std::string GlShaders::ShadowVertex(Dialect dialect) {
  return Prelude(dialect) + kInstanceInputs + kShadowVertex;
}
std::string GlShaders::ShadowFragment(Dialect dialect) {
  return Prelude(dialect) + kShadowFragment;
}
std::string GlShaders::InterfaceVertex(Dialect dialect) {
  return Prelude(dialect) + kInterfaceVertex;
}
std::string GlShaders::InterfaceFragment(Dialect dialect) {
  return Prelude(dialect) + kInterfaceFragment;
}

}  // namespace platform::sdl
