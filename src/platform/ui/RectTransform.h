#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Rect.h"
#include "platform/Vector2.h"
#include "platform/ui/Affine2.h"

namespace platform::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class ContentSizeFitter;
class RectMask;

// The rectangle of an interface object. Units are canvas units: pixels of the 1080 x 1920
// reference screen, which the canvas scales to the real one.
//
// The rectangle is placed against the parent's rectangle: `anchorMin`/`anchorMax` are fractions of
// the parent's rectangle (equal: a point, apart: a stretch), `anchoredPosition` is the pivot's offset
// from the anchors' reference point, `sizeDelta` is the size minus the anchors' span, `pivot` is the
// fraction of the own rectangle that position, rotation and scale are about.
//
// The object's Transform stays the source of local position, rotation and scale, so tweens move the
// interface like anything else: its local position is the pivot relative to the parent's pivot, and
// the canvas' own transform scales canvas units to screen pixels, so Transform::Position() is the
// pivot in screen pixels (the canvas being a root object). A local position written from outside is
// read back as a new anchored position at the canvas' next update.
//
// Computed values (rect(), position(), ScreenRect()...) are as of the canvas' last update, which
// runs before every hit test and every draw; Canvas::UpdateLayout() brings them up to date at once.
class RectTransform final : public Component {
 public:
  Vector2 anchorMin() const { return _anchorMin; }
  Vector2 anchorMax() const { return _anchorMax; }
  Vector2 pivot() const { return _pivot; }
  Vector2 anchoredPosition() const;
  Vector2 sizeDelta() const { return _sizeDelta; }
  void SetAnchorMin(Vector2 anchor);
  void SetAnchorMax(Vector2 anchor);
  void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
  void SetPivot(Vector2 pivot);
  void SetAnchoredPosition(Vector2 position);
  void SetSizeDelta(Vector2 sizeDelta);

  // The common placements in one call. Place: anchored at one point of the parent (anchors and pivot
  // both at `anchor`, so {1, 1} puts the top-right corner `offset` from the parent's top-right).
  // Stretch: filling the parent, inset by `insets` (left, bottom) and (right, top).
  void Place(Vector2 anchor, Vector2 offset, Vector2 size);
  void Stretch(Vector2 insetMin = {}, Vector2 insetMax = {});
  // The distances of the lower-left and upper-right corners from their anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsets(Vector2 offsetMin, Vector2 offsetMax);
  // The size in canvas units, changing sizeDelta for the current anchors.
  void SetSize(Vector2 size);
  void SetSizeWithCurrentAnchors(bool horizontal, float size);

  // The own rectangle in local canvas units, the pivot at (0, 0).
  Rect rect() const { return _rect; }
  Vector2 size() const { return {_rect.width, _rect.height}; }
  // The pivot in screen pixels (y up, origin bottom-left, as the gestures report touches).
  Vector2 position() const;
  // Moves the pivot to a point in screen pixels (through the Transform, so at once).
  void SetPosition(Vector2 screenPoint);
  // The axis-aligned bounds of the rectangle on the screen, in pixels.
  Rect ScreenRect() const;
  // Local canvas units (about the pivot) to screen pixels and back.
  const Affine2& localToScreen() const { return _localToScreen; }
  Vector2 LocalToScreen(Vector2 local) const { return _localToScreen.Apply(local); }
  Vector2 ScreenToLocal(Vector2 screenPoint) const;
  // Whether a screen point lies inside the rectangle (rotation and scale included).
  bool ContainsScreenPoint(Vector2 screenPoint) const;

  // The canvas this object is drawn by, as of the last update; nullptr outside a canvas.
  Canvas* canvas() const;
  RectTransform* ParentRect() const;

 private:
  friend class Canvas;
  friend class CanvasGroup;
  friend class Graphic;
  friend class LayoutElement;
  friend class LayoutGroup;
  friend class ContentSizeFitter;
  friend class RectMask;

  void Awake() override;

  // Canvas update: takes in an outside write of the local position, computes the rectangle against
  // the parent's and writes the local position back.
  void Refresh(const Rect& parentRect, const Affine2& parentToScreen);
  Vector2 AnchorOffset(const Rect& parentRect) const;
  void WriteLocalPosition();

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _anchoredPosition;
  Vector2 _sizeDelta{100.0f, 100.0f};

  // Computed by the canvas.
  Rect _rect{-50.0f, -50.0f, 100.0f, 100.0f};
  Affine2 _localToScreen;
  Rect _parentRect{0.0f, 0.0f, 0.0f, 0.0f};  // the parent's local rect this one was placed in
  bool _placed = false;                      // _parentRect is known
  Vector2 _writtenLocal;                     // the local position this object last wrote
  Handle<Canvas> _canvas;  // a canvas can go while its objects stay (its component destroyed)

  // The interface components on this object, which register themselves.
  Graphic* _graphic = nullptr;
  CanvasGroup* _group = nullptr;
  RectMask* _mask = nullptr;
  LayoutGroup* _layoutGroup = nullptr;
  LayoutElement* _layoutElement = nullptr;
  ContentSizeFitter* _fitter = nullptr;
};

}  // namespace platform::ui
