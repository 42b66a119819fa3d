/*
 * Builds each shader's source by joining string pieces: a prelude with the version line, then, for
 * shaders that draw instanced meshes, the shared attributes and WorldPosition, then the body. The
 * prelude's macros switch parts of the lit bodies on, so the two lit stages of one program must be
 * asked for with the same dialect and shadows, or their varyings and uniforms would not match.
 * Nothing here calls GL; the result is text for a caller to compile.
 */
#include "platform/sdl/GlShaders.h"

namespace platform::sdl {
namespace {

// Goes first in every sum, because GLSL wants #version ahead of the other code. ES 3 gives
// fragment shaders no default precision for float, nor either stage one for sampler2DShadow, so
// both are set here.
std::string Prelude(GlShaders::Dialect dialect, GlShaders::Shadows shadows = GlShaders::Shadows::None) {
  std::string prelude = dialect == GlShaders::Dialect::Es30
                            ? "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n"
                            : "#version 330 core\n";
  if (shadows != GlShaders::Shadows::None) prelude += "#define SHADOWS 1\n";
  // The bodies test MOVING_SHADOWS only inside a SHADOWS block, so StillAndMoving has to define
  // both; Still stops at the first.
  if (shadows == GlShaders::Shadows::StillAndMoving) prelude += "#define MOVING_SHADOWS 1\n";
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

// Lighting is worked out per vertex, which on the game's flat-faced models gives the same picture:
// a software rasteriser then runs a fragment of a few multiplies and the shadow lookups.
constexpr const char* kLitVertex = R"(
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;

out vec3 vAmbient;         // the colour under the sky's light
out vec3 vDirect;          // what the sun adds where it reaches
out vec2 vContact;         // height, and how much of a wall the face is
flat out vec3 vEmission;
#ifdef SHADOWS
uniform mat4 uStaticLight;
out vec3 vStaticShadow;
#ifdef MOVING_SHADOWS
uniform mat4 uMovingLight;
out vec3 vMovingShadow;
#endif
#endif

void main() {
  vec3 world = WorldPosition();
  // The cofactor matrix turns normals correctly under non-uniform scale and costs three crosses.
  vec3 c0 = vec3(aRow0.x, aRow1.x, aRow2.x);
  vec3 c1 = vec3(aRow0.y, aRow1.y, aRow2.y);
  vec3 c2 = vec3(aRow0.z, aRow1.z, aRow2.z);
  vec3 normal = normalize(mat3(cross(c1, c2), cross(c2, c0), cross(c0, c1)) * aNormal);
  vec3 base = mix(aColor.rgb, aColor.rgb * aTint.rgb, aColor.a);
  float grey = dot(base, vec3(0.299, 0.587, 0.114));
  base = mix(base, vec3(grey * 0.9 + 0.08), aEmissionGrey.a);

  float facing = dot(normal, -uLightDirection);
  vAmbient = base * mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
  vDirect = base * uLightColor * max(facing, 0.0);
  vContact = vec2(world.y, 1.0 - abs(normal.y));
  vEmission = aEmissionGrey.rgb;
#ifdef SHADOWS
  // Faces turned from the sun need more bias against acne.
  float bias = 0.0006 + 0.0018 * (1.0 - clamp(facing, 0.0, 1.0));
  vec4 s = uStaticLight * vec4(world, 1.0);
  vStaticShadow = vec3(s.xy * 0.5 + 0.5, s.z * 0.5 + 0.5 - bias);
#ifdef MOVING_SHADOWS
  vec4 m = uMovingLight * vec4(world, 1.0);
  vMovingShadow = vec3(m.xy * 0.5 + 0.5, m.z * 0.5 + 0.5 - bias);
#endif
#endif
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Taking the smaller of the two lookups darkens a point hidden in both maps once, not twice.
// Shadow scales the direct light alone: at strength 0.6 and sunlit 0.25 it keeps 1 - 0.6 * 0.75 =
// 0.55, while ambient stays whole. Contact on an upright wall runs from 0.72 at height 0 through
// 0.86 at 0.8 to 1 from 1.6 up; level faces have vContact.y 0 and keep 1. Emission is added last,
// so neither dims it.
constexpr const char* kLitFragment = R"(
in vec3 vAmbient;
in vec3 vDirect;
in vec2 vContact;
flat in vec3 vEmission;

out vec4 fragColor;

#ifdef SHADOWS
uniform float uShadowStrength;
// Outside its box a map reads as lit: its border is the far plane.
uniform sampler2DShadow uStaticShadowMap;
in vec3 vStaticShadow;
#ifdef MOVING_SHADOWS
uniform sampler2DShadow uMovingShadowMap;
in vec3 vMovingShadow;
#endif
#endif

void main() {
  vec3 direct = vDirect;
#ifdef SHADOWS
  // One lookup a map: the linear filter of the comparison already blends four texels, and
  // software rasterisers pay for every extra tap.
  float sunlit = texture(uStaticShadowMap, vec3(vStaticShadow.xy, min(vStaticShadow.z, 1.0)));
#ifdef MOVING_SHADOWS
  sunlit = min(sunlit, texture(uMovingShadowMap, vec3(vMovingShadow.xy, min(vMovingShadow.z, 1.0))));
#endif
  direct *= 1.0 - uShadowStrength * (1.0 - sunlit);
#endif
  // Walls darken a little towards the ground, which seats buildings on their plots.
  float contact = 1.0 - 0.28 * vContact.y * (1.0 - clamp(vContact.x / 1.6, 0.0, 1.0));
  fragColor = vec4((vAmbient + direct) * contact + vEmission, 1.0);
}
)";

// Shares WorldPosition with the lit shader, so a caster's depth lands where the lit lookup
// searches for it, as long as the same light matrix is given to both.
constexpr const char* kShadowVertex = R"(
uniform mat4 uLightViewProjection;

void main() {
  gl_Position = uLightViewProjection * vec4(WorldPosition(), 1.0);
}
)";

// The colour carries no information: the depth comes from gl_Position through the rasteriser.
constexpr const char* kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// A moving caster's blob: dark in the middle, fading to nothing at its rim.
constexpr const char* kBlobVertex = R"(
uniform mat4 uViewProjection;
out float vOpacity;

void main() {
  vOpacity = aColor.a;
  gl_Position = uViewProjection * vec4(WorldPosition(), 1.0);
}
)";

// Black with a varying alpha, so it darkens only with blending on. The middle of a blob with
// opacity 1 at full strength covers 0.55 of the scene; at strength 0 it vanishes.
constexpr const char* kBlobFragment = R"(
uniform float uShadowStrength;
in float vOpacity;
out vec4 fragColor;
void main() { fragColor = vec4(0.0, 0.0, 0.0, vOpacity * uShadowStrength * 0.55); }
)";

// One triangle larger than the surface, from the vertex number alone: no buffers to bind.
constexpr const char* kStretchVertex = R"(
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
  vUv = corner * 0.5;
  gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";

// Vertices 0, 1 and 2 sit at (-1,-1), (3,-1) and (-1,3) with vUv (0,0), (2,0) and (0,2), so the
// part inside the surface spans vUv 0 to 1 exactly.
constexpr const char* kStretchFragment = R"(
uniform sampler2D uScene;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = texture(uScene, vUv); }
)";

// Pixel (0,0) lands at clip (-1,-1), the lower left corner, and on a 1920 x 1080 screen (960,540)
// lands at the centre; y is not flipped here. Both parts of uScreenSize must be above zero.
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

// All four channels multiply, so a white opaque texel gives the plain vertex colour, and alphas of
// 0.5 and 0.5 give 0.25.
constexpr const char* kInterfaceFragment = R"(
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = texture(uAtlas, vUv) * vColor; }
)";

}  // namespace

// kInstanceInputs has to precede the body, which calls its WorldPosition.
std::string GlShaders::LitVertex(Dialect dialect, Shadows shadows) {
  return Prelude(dialect, shadows) + kInstanceInputs + kLitVertex;
}
std::string GlShaders::LitFragment(Dialect dialect, Shadows shadows) {
  return Prelude(dialect, shadows) + kLitFragment;
}
std::string GlShaders::ShadowVertex(Dialect dialect) {
  return Prelude(dialect) + kInstanceInputs + kShadowVertex;
}
std::string GlShaders::ShadowFragment(Dialect dialect) {
  return Prelude(dialect) + kShadowFragment;
}
// The blob's fade comes from the mesh's own vertex alpha, read through aColor in kInstanceInputs.
std::string GlShaders::BlobVertex(Dialect dialect) {
  return Prelude(dialect) + kInstanceInputs + kBlobVertex;
}
std::string GlShaders::BlobFragment(Dialect dialect) {
  return Prelude(dialect) + kBlobFragment;
}
// Leaves kInstanceInputs out: the position comes from gl_VertexID, so the draw must be three
// vertices starting at 0.
std::string GlShaders::StretchVertex(Dialect dialect) {
  return Prelude(dialect) + kStretchVertex;
}
std::string GlShaders::StretchFragment(Dialect dialect) {
  return Prelude(dialect) + kStretchFragment;
}
// Declares its own attributes at locations 0 to 2, which would clash with those of
// kInstanceInputs.
std::string GlShaders::InterfaceVertex(Dialect dialect) {
  return Prelude(dialect) + kInterfaceVertex;
}
std::string GlShaders::InterfaceFragment(Dialect dialect) {
  return Prelude(dialect) + kInterfaceFragment;
}

}  // namespace platform::sdl
