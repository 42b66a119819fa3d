/*
 * Lays out, assembles and hit-tests a tree of interface objects. UpdateLayout sets the root from
 * the screen size, then Walk and Visit go down the tree depth first and fill _items in drawing
 * order, each entry carrying the alpha, clip and tap state gathered on the way. BuildDrawList and
 * Raycast both start with that update; the first then regenerates graphics and joins their
 * triangles into batches, the second reads the same items backwards. Enabled canvases share one
 * registry, which the static queries sort by order.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAtlas.h"

namespace platform::ui {
namespace {

// The enabled canvases, in the order they were enabled.
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// Rectangles that don't meet give zero size, not a negative one: x spans 0..10 and 20..30 give x0
// = 20, x1 = 10 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
  const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The comparisons are strict, so rectangles that only share an edge don't overlap.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.XMin() < b.XMax() && b.XMin() < a.XMax() && a.YMin() < b.YMax() && b.YMin() < a.YMax();
}

// Rounds to nearest: 255 at 0.5 is 127.5 and becomes 128. The caller passes an alpha between 0 and
// 1, so the result fits a byte.
uint8_t ScaleAlpha(uint8_t a, float alpha) {
  return static_cast<uint8_t>(std::lround(a * alpha));
}

}  // namespace

// Blending logarithms makes opposite ratios cancel: with a screen twice the reference width and
// half its height, the logs are 1 and -1, so a match of 0.5 gives 2^0 = 1, where a plain average
// would give 1.25. A size of zero or less has no usable ratio and gives 1.
float CanvasScaler::ScaleFactor(Vector2 screenSize) const {
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
      screenSize.y <= 0.0f) {
    return 1.0f;
  }
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float logWidth = std::log2(screenSize.x / referenceResolution.x);
  const float logHeight = std::log2(screenSize.y / referenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void Canvas::SetScaler(const CanvasScaler& scaler) {
  _scaler = scaler;
}

Vector2 Canvas::size() const {
  return _root ? _root->size() : Vector2{};
}

UiAtlas& Canvas::atlas() const {
  return _atlas ? *_atlas : UiAtlas::Default();
}

void Canvas::SetAtlas(UiAtlas& atlas) {
  _atlas = &atlas;
  _atlasEpoch = 0;  // every graphic regenerates from the new atlas at the next update
}

// Makes sure there is a root rectangle, then lays out once so that size and scale can be read
// before the first draw.
void Canvas::Awake() {
  _root = GetComponent<RectTransform>();
  if (!_root) _root = &gameObject().AddComponent<RectTransform>();
  UpdateLayout();
}

void Canvas::OnEnable() {
  Registry().push_back(this);
  EventSystem::Shared().CanvasEnabled();
}

void Canvas::OnDisable() {
  std::erase(Registry(), this);
  EventSystem::Shared().CanvasDisabled();
}

// With no root, size() reports zero and UpdateLayout returns at once.
void Canvas::OnDestroy() {
  _root = nullptr;
}

// Sorts a copy, leaving the registry in enabling order; the stable sort keeps that order among
// equal sort orders.
std::vector<Canvas*> Canvas::ActiveCanvases() {
  std::vector<Canvas*> canvases = Registry();
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->_sortOrder < b->_sortOrder; });
  return canvases;
}

void Canvas::MarkAllGraphicsDirty() {
  for (const Item& item : _items) item.graphic->SetVerticesDirty();
}

void Canvas::UpdateLayout() {
  if (!_root) return;
  const Vector2 screenSize{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  _scaleFactor = _scaler.ScaleFactor(screenSize);

  // The canvas covers the screen, its lower-left corner at the origin; its transform scales canvas
  // units to pixels, so every Transform below reads in screen pixels.
  RectTransform& root = *_root;
  root._anchorMin = root._anchorMax = root._pivot = {0.0f, 0.0f};
  root._anchoredPosition = {0.0f, 0.0f};
  // Dividing by the scale makes the root fill the screen: 2000 pixels at scale 2 are 1000 canvas
  // units.
  root._sizeDelta = screenSize / _scaleFactor;
  root._rect = {0.0f, 0.0f, root._sizeDelta.x, root._sizeDelta.y};
  root._localToScreen = {{_scaleFactor, 0.0f}, {0.0f, _scaleFactor}, {0.0f, 0.0f}};
  root._placed = true;
  root._parentRect = root._rect;
  root._writtenLocal = {0.0f, 0.0f};
  Transform& transform = root.transform();
  transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
  transform.SetLocalRotation(Quaternion::Identity());
  transform.SetLocalScale({_scaleFactor, _scaleFactor, 1.0f});

  // The list is rebuilt on every update, starting from a default item: full alpha, no clip, taps
  // blocked.
  _items.clear();
  Visit(root, Item{});
  // After the walk: the items of the last one may include graphics destroyed since.
  if (atlas().epoch() != _atlasEpoch) {
    _atlasEpoch = atlas().epoch();
    MarkAllGraphicsDirty();
  }
}

// The fitter runs before Refresh, and Refresh before Visit, because the mask and the children read
// this node's refreshed rectangle. The parent must already be up to date.
void Canvas::Walk(RectTransform& node, const RectTransform& parent, Item inherited) {
  if (node._fitter && node._fitter->isActiveAndEnabled()) node._fitter->Apply();
  node.Refresh(parent._rect, parent._localToScreen);
  Visit(node, inherited);
}

// `inherited` is a copy, so what a group or mask changes here reaches the node's descendants but
// not its siblings. Nested groups multiply: 0.5 inside 0.5 gives 0.25, while a group that ignores
// its parents starts again at its own 0.5.
void Canvas::Visit(RectTransform& node, Item inherited) {
  node._canvas = this;
  if (CanvasGroup* group = node._group; group && group->isActiveAndEnabled()) {
    if (group->ignoreParentGroups()) {
      inherited.alpha = group->alpha();
      inherited.blocksRaycasts = group->blocksRaycasts();
    } else {
      inherited.alpha *= group->alpha();
      inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts();
    }
  }
  if (Graphic* graphic = node._graphic; graphic && graphic->isActiveAndEnabled()) {
    // Added before the children are visited, which is what puts a parent's graphic beneath them.
    Item item = inherited;
    item.graphic = graphic;
    _items.push_back(item);
  }
  // A mask clips what is below it; its own graphic lies inside it anyway.
  if (RectMask* mask = node._mask; mask && mask->isActiveAndEnabled()) {
    const Rect bounds = node.ScreenRect();
    inherited.clipRect = inherited.clipped ? Intersect(inherited.clipRect, bounds) : bounds;
    inherited.clipped = true;
  }
  // Arranged before the loop below, so that each child's Refresh comes after it in the same pass.
  if (LayoutGroup* layout = node._layoutGroup; layout && layout->isActiveAndEnabled()) layout->Arrange();

  GameObject& object = node.gameObject();
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    GameObject& child = object.Child(i);
    if (!child.activeInHierarchy()) continue;
    RectTransform* rect = child.GetComponent<RectTransform>();
    // Objects without a rectangle (and what is under them) are not the interface's.
    if (!rect || child.GetComponent<Canvas>()) continue;
    Walk(*rect, node, inherited);
  }
}

const UiDrawList& Canvas::BuildDrawList() {
  UpdateLayout();
  // A different item count already proves a change; equal counts still need the comparison below.
  bool changed = _items.size() != _lastItems.size();
  UiAtlas& shared = atlas();
  // A graphic's look-up may grow the atlas and move every picture built before it: go round again.
  for (int attempt = 0; attempt < 3; ++attempt) {
    // If the epoch moves during a pass, graphics built earlier in it may hold old atlas positions,
    // so all are marked dirty and built again, for three passes at most.
    const uint64_t epoch = shared.epoch();
    for (const Item& item : _items) {
      const uint64_t before = item.graphic->rebuildCount();
      if (item.graphic->Rebuild(shared, _scaleFactor)) changed = true;
      _meshRebuilds += item.graphic->rebuildCount() - before;
    }
    if (shared.epoch() == epoch) break;
    _atlasEpoch = shared.epoch();
    MarkAllGraphicsDirty();
  }
  // Catches changes that regenerate no graphic, such as a new order, group alpha or mask.
  // blocksRaycasts is not compared because it doesn't affect the picture.
  if (!changed) {
    for (size_t i = 0; i < _items.size(); ++i) {
      const Item& a = _items[i];
      const Item& b = _lastItems[i];
      if (a.graphic != b.graphic || a.alpha != b.alpha || a.clipped != b.clipped ||
          (a.clipped && a.clipRect != b.clipRect)) {
        changed = true;
        break;
      }
    }
  }
  // Generation 0 means nothing has been assembled yet, so even an empty canvas gets its first
  // list.
  if (changed || _drawList._generation == 0) Assemble();
  return _drawList;
}

void Canvas::Assemble() {
  _lastItems = _items;
  _drawList._vertices.clear();
  _drawList._indices.clear();
  _drawList._commands.clear();
  for (const Item& item : _items) {
    // Invisible items are dropped only here; they stay in _items, where Raycast can still find
    // them.
    if (item.alpha <= 0.0f) continue;
    const Graphic& graphic = *item.graphic;
    if (graphic._screenVertices.empty()) continue;
    if (item.clipped && !Overlaps(item.clipRect, graphic.rectTransform().ScreenRect())) continue;

    const auto base = static_cast<uint32_t>(_drawList._vertices.size());
    const auto firstIndex = static_cast<uint32_t>(_drawList._indices.size());
    _drawList._vertices.insert(_drawList._vertices.end(), graphic._screenVertices.begin(),
                               graphic._screenVertices.end());
    if (item.alpha < 1.0f) {
      for (size_t i = base; i < _drawList._vertices.size(); ++i) {
        _drawList._vertices[i].a = ScaleAlpha(_drawList._vertices[i].a, item.alpha);
      }
    }
    // Mesh indices count from the graphic's own first vertex, so they are shifted to its place in
    // the shared array: with base 8, index 2 becomes 10.
    for (uint32_t index : graphic._mesh.indices()) _drawList._indices.push_back(base + index);

    const auto count = static_cast<uint32_t>(_drawList._indices.size()) - firstIndex;
    std::vector<UiDrawCommand>& commands = _drawList._commands;
    // Only neighbours with the same clipping share a command, since joining across others would
    // change the drawing order. Two unclipped graphics of 6 indices make one command of 12; a
    // clipped one between them makes three commands.
    if (!commands.empty() && commands.back().clipped == item.clipped &&
        (!item.clipped || commands.back().clipRect == item.clipRect)) {
      commands.back().indexCount += count;
    } else {
      commands.push_back({firstIndex, count, item.clipped, item.clipped ? item.clipRect : Rect{}});
    }
  }
  _drawList._atlas = _drawList._indices.empty() ? nullptr : &atlas();
  // Goes up with each assembly, so a changed generation marks a changed list.
  ++_drawList._generation;
  ++_assemblies;
}

Graphic* Canvas::Raycast(Vector2 screenPoint) {
  UpdateLayout();
  // Backwards through drawing order, so the first hit is the topmost graphic.
  for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
    Graphic& graphic = *it->graphic;
    if (!it->blocksRaycasts || !graphic.raycastTarget()) continue;
    // The clip is tested in screen pixels, before the point is converted to the graphic's local
    // units.
    if (it->clipped && !it->clipRect.Contains(screenPoint)) continue;
    if (graphic.RaycastLocal(graphic.rectTransform().ScreenToLocal(screenPoint))) return &graphic;
  }
  return nullptr;
}

Graphic* Canvas::RaycastAll(Vector2 screenPoint) {
  std::vector<Canvas*> canvases = ActiveCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    if (Graphic* hit = (*it)->Raycast(screenPoint)) return hit;
  }
  return nullptr;
}

bool Canvas::IsPointerOverInterface(Vector2 screenPoint) {
  return RaycastAll(screenPoint) != nullptr;
}

}  // namespace platform::ui
