#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/UiAtlas.h"

namespace platform::ui {

// A picture from the atlas, a shape, or plain colour. With no sprite and no shape it fills its
// rectangle with color(). Sprites are the atlas' names (the game's sprite names and the icon sheet's);
// shapes are white and take color().
class Image : public Graphic {
 public:
  enum class Type {
    Simple,  // stretched over the rectangle
    Sliced,  // corners kept at their size, edges and middle stretched (button pictures)
    Filled,  // a part of the rectangle, by fillAmount, fillMethod and fillOrigin; a sliced picture
             // keeps its corners along a horizontal or vertical fill
  };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: Left or Right; Vertical: Bottom or Top; Radial360: the side the sweep starts at.
  enum class FillOrigin { Left, Right, Bottom, Top };

  const std::string& sprite() const { return _sprite; }
  // A picture by its atlas name; "" for plain colour. A sliced picture (a button's) slices.
  void SetSprite(std::string name);
  // A white shape instead of a picture. `radius` in canvas units (a rounded box's corners, a circle's
  // radius; a circle in a wider box makes a pill). Shapes always slice, so corners stay round.
  void SetShape(ShapeKind kind, float radius);
  // Back to plain colour.
  void ClearPicture();

  Type type() const { return _type; }
  void SetType(Type type);
  float fillAmount() const { return _fillAmount; }
  // Clamped to [0, 1]; NaN counts as 0.
  void SetFillAmount(float amount);
  FillMethod fillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method);
  FillOrigin fillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(FillOrigin origin);
  bool fillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool clockwise);
  // Draws a picture at its own aspect, centred, instead of stretching it.
  bool preserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool preserve);

 protected:
  void PopulateMesh(UiMesh& mesh, const MeshContext& context) override;

 private:
  enum class Picture { Plain, Sprite, Shape };

  std::string _sprite;
  Picture _picture = Picture::Plain;
  ShapeKind _shape = ShapeKind::RoundedRect;
  float _shapeRadius = 0.0f;
  Type _type = Type::Simple;
  float _fillAmount = 1.0f;
  FillMethod _fillMethod = FillMethod::Horizontal;
  FillOrigin _fillOrigin = FillOrigin::Left;
  bool _fillClockwise = true;
  bool _preserveAspect = false;
};

}  // namespace platform::ui
