#pragma once

#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Rect.h"
#include "platform/ui/Affine2.h"
#include "platform/ui/UiMesh.h"

namespace platform::ui {

class Canvas;
class RectTransform;
class UiAtlas;

// What a graphic builds its triangles from.
struct MeshContext {
  Rect rect;                   // the graphic's rectangle in local canvas units, the pivot at (0, 0)
  UiAtlas& atlas;              // where every picture and glyph comes from
  float pixelsPerUnit = 1.0f;  // screen pixels per canvas unit: rasterise at size * pixelsPerUnit
  Color color;                 // color() times the tint: what a plain vertex is painted with
};

// Something a canvas draws: a picture, a shape or a text. Needs a RectTransform on its object (it
// adds one if there is none). A graphic keeps its triangles between frames and regenerates them only
// after SetVerticesDirty: its own setters call it, and so must a derived class when what it draws
// changes. Derived classes that override Awake, OnEnable or OnDestroy call these first.
class Graphic : public Component {
 public:
  Color color() const { return _color; }
  void SetColor(Color color);
  // A second colour multiplied in, kept apart from color() so a button's pressed look and a colour
  // tween do not overwrite each other. Selectables set it.
  Color tint() const { return _tint; }
  void SetTint(Color tint);
  // Whether taps stop on this graphic (and reach the handlers above it).
  bool raycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  // The object's RectTransform, added if it has none; usable as soon as the graphic is attached.
  RectTransform& rectTransform() const;
  // The canvas that draws it, as of the canvas' last update; nullptr outside a canvas.
  Canvas* canvas() const;

  // Regenerate the triangles at the next build: what this graphic shows has changed.
  void SetVerticesDirty();
  // The size it would like in a layout group, canvas units; 0 when it has no opinion.
  virtual float preferredWidth() const { return 0.0f; }
  virtual float preferredHeight() const { return 0.0f; }
  // Whether a point in local canvas units takes a tap; the rectangle by default.
  virtual bool RaycastLocal(Vector2 localPoint) const;

  // How often its triangles were generated: a change elsewhere in the canvas leaves it alone.
  uint64_t rebuildCount() const { return _rebuilds; }
  // The triangles as last generated, in local canvas units.
  const UiMesh& mesh() const { return _mesh; }

 protected:
  // Fills the empty `mesh` with this graphic's triangles in local canvas units.
  virtual void PopulateMesh(UiMesh& mesh, const MeshContext& context) = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend class Canvas;

  // Canvas build: regenerates when dirty, re-places when the placement moved; true if either ran.
  bool Rebuild(UiAtlas& atlas, float pixelsPerUnit);

  Color _color{1.0f, 1.0f, 1.0f, 1.0f};
  Color _tint{1.0f, 1.0f, 1.0f, 1.0f};
  bool _raycastTarget = true;
  mutable RectTransform* _rectTransform = nullptr;
  UiMesh _mesh;
  std::vector<UiVertex> _screenVertices;  // _mesh placed on the screen
  Affine2 _placedWith;                    // the placement _screenVertices were made with
  Rect _builtRect;                        // the rectangle _mesh was made for
  float _builtPixelsPerUnit = 0.0f;
  bool _dirty = true;
  bool _placed = false;
  uint64_t _rebuilds = 0;
};

}  // namespace platform::ui
