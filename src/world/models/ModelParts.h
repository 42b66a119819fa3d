#pragma once

#include "platform/Color.h"
#include "platform/Vector3.h"
#include "platform/render/MeshBuilder.h"

namespace brickvale {

// Pieces the city's models share: what sits on a wall (windows, doors, signs), placed by the point
// on the wall's surface and the way the wall faces. All of it is detail: it casts no shadow.
class ModelParts {
 public:
  // Marks what is built while it lives as detail (see MeshBuilder::SetDetail).
  class Detail {
   public:
    explicit Detail(platform::MeshBuilder& b) : _b(b), _was(b.detail()) { b.SetDetail(true); }
    ~Detail() { _b.SetDetail(_was); }
    Detail(const Detail&) = delete;
    Detail& operator=(const Detail&) = delete;

   private:
    platform::MeshBuilder& _b;
    bool _was;
  };

  enum class Facing { PlusX, MinusX, PlusZ, MinusZ };

  // Outward unit normal of a wall facing that way.
  static platform::Vector3 Normal(Facing facing);
  // A box standing on a wall: `width` along the wall, `height` up, `depth` out of it, centred on
  // `center` (a point on the wall's surface), half sunk into the wall.
  static void WallBox(platform::MeshBuilder& b, platform::Vector3 center, Facing facing, float width,
                      float height, float depth);
  // A flat panel lying on a wall, `lift` out from its surface: paint, glass, a door leaf. Two
  // triangles where a box would take ten, which keeps a street of windows cheap to draw.
  static void WallPanel(platform::MeshBuilder& b, platform::Vector3 center, Facing facing, float width,
                        float height, float lift);
  // A flat rectangle on the ground or a roof, facing up: road markings, pools, doormats.
  static void Decal(platform::MeshBuilder& b, platform::Vector3 center, float width, float depth);
  // A glazed window with a white frame and a sill.
  static void Window(platform::MeshBuilder& b, platform::Vector3 center, Facing facing, float width,
                     float height);
  // A door standing on the ground line of the wall (`base` is the middle of its threshold), with a
  // step and a little lamp.
  static void Door(platform::MeshBuilder& b, platform::Vector3 base, Facing facing, float width, float height,
                   platform::Color color);
  // A pane of glass across a wall with mullions: a shop front.
  static void ShopWindow(platform::MeshBuilder& b, platform::Vector3 center, Facing facing, float width,
                         float height);
  // A striped awning sloping out from a wall, every other stripe tinted.
  static void Awning(platform::MeshBuilder& b, platform::Vector3 top, Facing facing, float width, float depth,
                     float drop, int stripes);
};

}  // namespace brickvale
