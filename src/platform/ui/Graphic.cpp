/*
 * Keeps a graphic's triangles in two stages: a mesh in local canvas units and a copy of its
 * vertices placed on the screen. Setters only mark the mesh dirty; Rebuild does the work,
 * generating the mesh again when its inputs changed and otherwise just placing it again when the
 * transform moved. Awake has to run first, as it finds the RectTransform and registers the graphic
 * there.
 */
#include "platform/ui/Graphic.h"

#include <cassert>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {
namespace {
Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

void Graphic::SetColor(Color color) {
  // Setting the same colour again costs no rebuild.
  if (color == _color) return;
  _color = color;
  SetVerticesDirty();
}

void Graphic::SetTint(Color tint) {
  if (tint == _tint) return;
  _tint = tint;
  SetVerticesDirty();
}

RectTransform& Graphic::rectTransform() const {
  // Looked up once and cached, so Awake and earlier callers share one RectTransform.
  if (!_rectTransform) {
    _rectTransform = GetComponent<RectTransform>();
    if (!_rectTransform) _rectTransform = &gameObject().AddComponent<RectTransform>();
  }
  return *_rectTransform;
}

Canvas* Graphic::canvas() const {
  // Reads the cache directly, so asking for the canvas does not add a RectTransform.
  return _rectTransform ? _rectTransform->canvas() : nullptr;
}

void Graphic::SetVerticesDirty() {
  _dirty = true;
}

bool Graphic::RaycastLocal(Vector2 localPoint) const {
  return rectTransform().rect().Contains(localPoint);
}

void Graphic::Awake() {
  rectTransform();
  if (_rectTransform->_graphic && _rectTransform->_graphic != this) {
    std::string line = "[UI] ";
    line += gameObject().name();
    line += " has two graphics; only the first is drawn";
    Log::Line(line);
    return;
  }
  _rectTransform->_graphic = this;
}

void Graphic::OnEnable() {
  _dirty = true;
}

void Graphic::OnDestroy() {
  // A second graphic that was turned away in Awake must not clear the first one's slot.
  if (_rectTransform && _rectTransform->_graphic == this) _rectTransform->_graphic = nullptr;
}

bool Graphic::Rebuild(UiAtlas& atlas, float pixelsPerUnit) {
  assert(_rectTransform && "a graphic is built only after Awake");
  const Rect rect = _rectTransform->rect();
  bool regenerated = false;
  // A new size or scale forces a rebuild even if no setter was called, since both go into the
  // mesh.
  if (_dirty || rect != _builtRect || pixelsPerUnit != _builtPixelsPerUnit) {
    _mesh.Clear();
    PopulateMesh(_mesh, MeshContext{rect, atlas, pixelsPerUnit, Multiply(_color, _tint)});
    _builtRect = rect;
    _builtPixelsPerUnit = pixelsPerUnit;
    _dirty = false;
    ++_rebuilds;
    regenerated = true;
  }
  const Affine2& placement = _rectTransform->localToScreen();
  // A new mesh has to be placed even when the transform stands still.
  if (!regenerated && _placed && placement == _placedWith) return false;
  // Starts from the local vertices each time, so placements do not pile up on one another.
  _screenVertices = _mesh.vertices();
  for (UiVertex& vertex : _screenVertices) vertex.position = placement.Apply(vertex.position);
  _placedWith = placement;
  _placed = true;
  return true;
}

}  // namespace platform::ui
