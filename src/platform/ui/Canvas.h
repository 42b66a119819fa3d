#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Rect.h"
#include "platform/Screen.h"
#include "platform/Vector2.h"
#include "platform/ui/UiDrawList.h"

namespace platform::ui {

class Graphic;
class RectTransform;
class UiAtlas;

// How a canvas maps its reference resolution to the screen: the scale is a blend, in log space, of
// the width ratio and the height ratio, `matchWidthOrHeight` 0 following the width, 1 the height.
struct CanvasScaler {
  Vector2 referenceResolution{static_cast<float>(Screen::kReferenceWidth),
                              static_cast<float>(Screen::kReferenceHeight)};
  float matchWidthOrHeight = 0.5f;

  // Screen pixels per canvas unit for a screen of this size.
  float ScaleFactor(Vector2 screenSize) const;
};

// The root of a retained interface: the object it sits on (a root object, which gets a RectTransform
// if it has none) covers the screen in canvas units, and the RectTransforms below it are laid out,
// drawn and hit-tested by it. Children draw over their parents and later siblings over earlier ones;
// canvases with a higher sortOrder draw over lower ones.
//
// Nothing is rebuilt wholesale: a graphic regenerates its own triangles only when it changed (its
// colour, picture, text or size), a move only re-places the moved subtree's cached triangles, and the
// draw list is reassembled from those caches only when something in it changed.
class Canvas final : public Component {
 public:
  int sortOrder() const { return _sortOrder; }
  void SetSortOrder(int order) { _sortOrder = order; }
  const CanvasScaler& scaler() const { return _scaler; }
  void SetScaler(const CanvasScaler& scaler);
  // Screen pixels per canvas unit, as of the last update.
  float scaleFactor() const { return _scaleFactor; }
  // The canvas' size in canvas units.
  Vector2 size() const;

  // The atlas its graphics draw from: UiAtlas::Default() unless set (tests give their own).
  UiAtlas& atlas() const;
  void SetAtlas(UiAtlas& atlas);

  // Brings rectangles, layout groups, scale and hit areas up to date with the screen and the objects.
  void UpdateLayout();
  // UpdateLayout, regenerates the graphics that changed and assembles the list if anything did.
  const UiDrawList& BuildDrawList();
  const UiDrawList& drawList() const { return _drawList; }

  // The topmost graphic that takes taps at a screen point: a raycast target, active, enabled, not under
  // a CanvasGroup that lets taps through, inside every mask above it. Updates the layout first.
  Graphic* Raycast(Vector2 screenPoint);
  // The same over every enabled canvas, the highest sortOrder first.
  static Graphic* RaycastAll(Vector2 screenPoint);
  // Whether a screen point is over any canvas' interface: the gestures ask this.
  static bool IsPointerOverInterface(Vector2 screenPoint);
  // The enabled canvases, in drawing order (lowest sortOrder first; ties in the order they were enabled).
  static std::vector<Canvas*> ActiveCanvases();

  // Counters for tests and benchmarks: graphics regenerated and lists assembled since creation.
  uint64_t meshRebuilds() const { return _meshRebuilds; }
  uint64_t assemblies() const { return _assemblies; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // One graphic as the last update found it.
  struct Item {
    Graphic* graphic = nullptr;
    float alpha = 1.0f;          // the product of the CanvasGroups above
    bool blocksRaycasts = true;  // no CanvasGroup above lets taps through
    bool clipped = false;
    Rect clipRect;  // screen pixels, the intersection of the masks above
  };

  // Visits an object placed in `parent` (already refreshed) and its subtree.
  void Walk(RectTransform& node, const RectTransform& parent, Item inherited);
  // Visits the components of an object whose rectangle is up to date, then its children.
  void Visit(RectTransform& node, Item inherited);
  void Assemble();
  void MarkAllGraphicsDirty();

  CanvasScaler _scaler;
  float _scaleFactor = 1.0f;
  int _sortOrder = 0;
  UiAtlas* _atlas = nullptr;
  uint64_t _atlasEpoch = 0;
  RectTransform* _root = nullptr;
  std::vector<Item> _items;      // drawing order, as of the last update
  std::vector<Item> _lastItems;  // what the list was assembled from (compared, never dereferenced)
  UiDrawList _drawList;
  uint64_t _meshRebuilds = 0;
  uint64_t _assemblies = 0;
};

}  // namespace platform::ui
