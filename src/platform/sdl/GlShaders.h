#pragma once

#include <string>

namespace platform::sdl {

// The city shader, the shadow-map shader and the blob shader, written once for OpenGL 3.3 core and OpenGL ES
// 3: only the first lines (version and precision) differ.
class GlShaders {
 public:
  enum class Dialect { DesktopCore33, Es30 };
  // Which shadow maps the lit shader reads: none, the still casters' only, or both.
  enum class Shadows { None, Still, StillAndMoving };

  // The lit shader comes in a build for each, so a frame does not pay for lookups it does not use.
  static std::string LitVertex(Dialect dialect, Shadows shadows);
  static std::string LitFragment(Dialect dialect, Shadows shadows);
  static std::string ShadowVertex(Dialect dialect);
  static std::string ShadowFragment(Dialect dialect);
  // The soft blob under a moving caster, blended over the scene where there is no moving map.
  static std::string BlobVertex(Dialect dialect);
  static std::string BlobFragment(Dialect dialect);
  // The scene drawn at a smaller size, stretched over the whole surface by one triangle.
  static std::string StretchVertex(Dialect dialect);
  static std::string StretchFragment(Dialect dialect);
  // The interface overlay: screen-pixel positions, one atlas texture, straight-alpha vertex colours.
  static std::string InterfaceVertex(Dialect dialect);
  static std::string InterfaceFragment(Dialect dialect);
};

}  // namespace platform::sdl
