#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace brickvale {

// What flies over the city: the plane (nose to +z, about 5 long with a 6 wide wing; its body is
// tinted, so a special delivery plane is the same mesh in gold), its propeller (a separate mesh, so
// it can spin about z at the plane's nose, 2.75 ahead of the plane's origin), and the package it
// carries, a tinted-ribbon parcel 0.9 a side standing on its origin.
class SkyModels {
 public:
  static constexpr float kPropellerOffset = 2.75f;

  static std::shared_ptr<const platform::Mesh> BuildPlane();
  static std::shared_ptr<const platform::Mesh> BuildPropeller();
  static std::shared_ptr<const platform::Mesh> BuildPackage();
};

}  // namespace brickvale
