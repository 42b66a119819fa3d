/*
 * Builds the mesh of a picture, a shape or a plain coloured rectangle. The setters store state and
 * mark the vertices dirty only on a real change; PopulateMesh later reads that state, gets a
 * sprite from the atlas, splits the rectangle into pieces and cuts them to the filled part. A
 * partial radial fill skips the pieces and goes out as a fan of triangles. Positions have y
 * running up while v runs down the atlas, so the lower edge of a piece carries the larger v.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace platform::ui {
namespace {

// A piece of picture: where it goes (local canvas units) and what part of the atlas it shows,
// uvMin at the lower-left corner.
struct Piece {
  Vector2 min, max;
  Vector2 uvMin, uvMax;
};

// Interpolates between the corners: with x from 0 to 100 and u from 0.2 to 0.6, x = 25 gives 0.3.
// A piece without width or height gives uvMin on that axis instead of dividing by zero.
Vector2 UvAt(const Piece& piece, Vector2 p) {
  const float tx = piece.max.x > piece.min.x ? (p.x - piece.min.x) / (piece.max.x - piece.min.x) : 0.0f;
  const float ty = piece.max.y > piece.min.y ? (p.y - piece.min.y) / (piece.max.y - piece.min.y) : 0.0f;
  return {piece.uvMin.x + (piece.uvMax.x - piece.uvMin.x) * tx,
          piece.uvMin.y + (piece.uvMax.y - piece.uvMin.y) * ty};
}

// The part of a piece inside [low, high]; nullopt when nothing is left.
std::optional<Piece> Cut(const Piece& piece, Vector2 low, Vector2 high) {
  const Vector2 min{std::max(piece.min.x, low.x), std::max(piece.min.y, low.y)};
  const Vector2 max{std::min(piece.max.x, high.x), std::min(piece.max.y, high.y)};
  if (max.x <= min.x || max.y <= min.y) return std::nullopt;
  // The new corners take their uv from the uncut piece, so the picture is cropped and not
  // squeezed.
  return Piece{min, max, UvAt(piece, min), UvAt(piece, max)};
}

// Nine pieces: corners at their own size, edges and middle stretched. Borders in canvas units,
// shrunk together when the rectangle is smaller than two of them.
void Slice(const Rect& r, const AtlasSprite& sprite, float pixelsPerUnit, std::vector<Piece>& pieces) {
  const AtlasRect& a = sprite.rect;
  const float uPerPixel = a.width > 0 ? (a.u1 - a.u0) / static_cast<float>(a.width) : 0.0f;
  const float vPerPixel = a.height > 0 ? (a.v1 - a.v0) / static_cast<float>(a.height) : 0.0f;
  // Borders are in atlas pixels: 24 pixels at 2 pixels per unit take 12 canvas units.
  float left = static_cast<float>(sprite.borderLeft) / pixelsPerUnit;
  float right = static_cast<float>(sprite.borderRight) / pixelsPerUnit;
  float bottom = static_cast<float>(sprite.borderBottom) / pixelsPerUnit;
  float top = static_cast<float>(sprite.borderTop) / pixelsPerUnit;
  // Borders of 12 and 12 in a width of 18 get k = 0.75 and become 9 each. The uv borders below
  // stay whole, so the full corner is still shown, only smaller.
  if (left + right > r.width && left + right > 0.0f) {
    const float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0.0f) {
    const float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float xs[4] = {r.XMin(), r.XMin() + left, r.XMax() - right, r.XMax()};
  const float ys[4] = {r.YMin(), r.YMin() + bottom, r.YMax() - top, r.YMax()};
  const float us[4] = {a.u0, a.u0 + static_cast<float>(sprite.borderLeft) * uPerPixel,
                       a.u1 - static_cast<float>(sprite.borderRight) * uPerPixel, a.u1};
  // v runs down the atlas: the bottom of the picture is v1.
  const float vs[4] = {a.v1, a.v1 - static_cast<float>(sprite.borderBottom) * vPerPixel,
                       a.v0 + static_cast<float>(sprite.borderTop) * vPerPixel, a.v0};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Drops empty pieces, such as the middle when the borders have used up the whole width.
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      pieces.push_back({{xs[column], ys[row]},
                        {xs[column + 1], ys[row + 1]},
                        {us[column], vs[row]},
                        {us[column + 1], vs[row + 1]}});
    }
  }
}

// With y up a positive angle turns counterclockwise, hence the sign change. A clockwise quarter
// turn takes the bottom (0, -1) to the left (-1, 0).
Vector2 Rotate(Vector2 v, float radians, bool clockwise) {
  const float a = clockwise ? -radians : radians;
  const float c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The boundary point of a rectangle (about its centre, half size `half`) in a direction.
Vector2 Boundary(Vector2 half, Vector2 direction) {
  // How far to go to reach a vertical side, and next a horizontal one; the nearer is hit first.
  // The huge value takes an axis with no movement out of the choice.
  const float tx = std::fabs(direction.x) > 1e-6f ? half.x / std::fabs(direction.x) : 1e30f;
  const float ty = std::fabs(direction.y) > 1e-6f ? half.y / std::fabs(direction.y) : 1e30f;
  return direction * std::min(tx, ty);
}

// A pie slice of the piece: from the origin side, sweeping `amount` of a turn, as a fan from the centre.
void AddRadial(UiMesh& mesh, const Piece& piece, Image::FillOrigin origin, bool clockwise, float amount,
               Color color) {
  constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
  const Vector2 centre = (piece.min + piece.max) * 0.5f;
  const Vector2 half = (piece.max - piece.min) * 0.5f;
  // Bottom is the start unless one of the other three sides replaces it.
  Vector2 start{0.0f, -1.0f};
  if (origin == Image::FillOrigin::Right) start = {1.0f, 0.0f};
  if (origin == Image::FillOrigin::Top) start = {0.0f, 1.0f};
  if (origin == Image::FillOrigin::Left) start = {-1.0f, 0.0f};
  const float sweep = amount * kTurn;

  // The corners the sweep passes, by their angle from the start.
  std::vector<std::pair<float, Vector2>> points;
  for (Vector2 corner : {Vector2{half.x, half.y}, Vector2{-half.x, half.y}, Vector2{-half.x, -half.y},
                         Vector2{half.x, -half.y}}) {
    // The cross and dot products give the signed angle from start to corner. It is turned to the
    // sweep's direction and wrapped to run from 0 up to a full turn.
    float angle =
        std::atan2(start.x * corner.y - start.y * corner.x, start.x * corner.x + start.y * corner.y);
    if (clockwise) angle = -angle;
    if (angle < 0.0f) angle += kTurn;
    if (angle < sweep) points.push_back({angle, corner});
  }
  // The corners are listed counterclockwise from the upper right, so they must be put in sweep
  // order. On a square, half a turn clockwise from the bottom passes the lower left at 45 degrees
  // and the upper left at 135.
  std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  points.insert(points.begin(), {0.0f, Boundary(half, start)});
  points.push_back({sweep, Boundary(half, Rotate(start, sweep, clockwise))});

  UiVertex vertex;
  vertex.SetColor(color);
  vertex.position = centre;
  vertex.uv = UvAt(piece, centre);
  const uint32_t hub = mesh.AddVertex(vertex);
  uint32_t previous = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    vertex.position = centre + points[i].second;
    vertex.uv = UvAt(piece, vertex.position);
    const uint32_t index = mesh.AddVertex(vertex);
    // The first point has no neighbour yet. Four points, the start, two corners and the end, give
    // three triangles.
    if (i > 0) mesh.AddTriangle(hub, previous, index);
    previous = index;
  }
}

}  // namespace

void Image::SetSprite(std::string name) {
  if (name.empty()) {
    ClearPicture();
    return;
  }
  // Compared before the move, so setting the same name each frame causes no rebuild.
  if (_picture == Picture::Sprite && name == _sprite) return;
  _sprite = std::move(name);
  _picture = Picture::Sprite;
  SetVerticesDirty();
}

void Image::SetShape(ShapeKind kind, float radius) {
  if (_picture == Picture::Shape && _shape == kind && _shapeRadius == radius) return;
  // _sprite holds a name only while the picture is a sprite; ClearPicture keeps to this as well.
  _sprite.clear();
  _picture = Picture::Shape;
  _shape = kind;
  _shapeRadius = radius;
  SetVerticesDirty();
}

void Image::ClearPicture() {
  if (_picture == Picture::Plain) return;
  _sprite.clear();
  _picture = Picture::Plain;
  SetVerticesDirty();
}

void Image::SetType(Type type) {
  if (type == _type) return;
  _type = type;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  // NaN fails the comparison and becomes 0. Clamping comes before the check for a change, so 1.3
  // on a full image does nothing.
  amount = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f;
  if (amount == _fillAmount) return;
  _fillAmount = amount;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
  if (method == _fillMethod) return;
  _fillMethod = method;
  SetVerticesDirty();
}

// An origin of the other axis is accepted: a horizontal fill treats all but Right as Left, a
// vertical one all but Top as Bottom.
void Image::SetFillOrigin(FillOrigin origin) {
  if (origin == _fillOrigin) return;
  _fillOrigin = origin;
  SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
  if (clockwise == _fillClockwise) return;
  _fillClockwise = clockwise;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
  if (preserve == _preserveAspect) return;
  _preserveAspect = preserve;
  SetVerticesDirty();
}

void Image::PopulateMesh(UiMesh& mesh, const MeshContext& context) {
  Rect r = context.rect;
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  // Slice divides by this, so it must not be zero.
  const float ppu = context.pixelsPerUnit > 0.0f ? context.pixelsPerUnit : 1.0f;

  std::optional<AtlasSprite> sprite;
  switch (_picture) {
    case Picture::Plain: {
      const AtlasRect white = context.atlas.WhitePixel();
      AtlasSprite plain;
      plain.rect = white;
      // The middle of the white block: filtering near its edge would bleed the neighbours in.
      const float u = (white.u0 + white.u1) * 0.5f, v = (white.v0 + white.v1) * 0.5f;
      plain.rect.u0 = plain.rect.u1 = u;
      plain.rect.v0 = plain.rect.v1 = v;
      plain.rect.width = plain.rect.height = 0;
      sprite = plain;
      break;
    }
    case Picture::Sprite: {
      // The size asked for follows the height alone: 40 units at 1.5 pixels per unit ask for 60
      // pixels.
      const int pixelSize = std::max(1, static_cast<int>(std::lround(r.height * ppu)));
      sprite = context.atlas.Sprite(_sprite, pixelSize);
      break;
    }
    case Picture::Shape: {
      const int radius = std::clamp(static_cast<int>(std::lround(_shapeRadius * ppu)), 1, 256);
      sprite = context.atlas.Shape(_shape, radius);
      break;
    }
  }
  if (!sprite) return;

  // The size checks keep zero out of the divisions. A square picture in 200 by 100 becomes 100
  // wide and moves right by 50.
  if (_preserveAspect && _picture == Picture::Sprite && sprite->rect.width > 0 && sprite->rect.height > 0) {
    const float aspect = static_cast<float>(sprite->rect.width) / static_cast<float>(sprite->rect.height);
    if (r.width / r.height > aspect) {
      const float width = r.height * aspect;
      r.x += (r.width - width) * 0.5f;
      r.width = width;
    } else {
      const float height = r.width / aspect;
      r.y += (r.height - height) * 0.5f;
      r.height = height;
    }
  }

  std::vector<Piece> pieces;
  // A shape slices even as Simple, while a sprite needs Sliced or Filled.
  const bool sliced = sprite->Sliced() && (_type != Type::Simple || _picture == Picture::Shape);
  if (sliced) {
    Slice(r, *sprite, ppu, pieces);
  } else {
    const AtlasRect& a = sprite->rect;
    pieces.push_back({{r.XMin(), r.YMin()}, {r.XMax(), r.YMax()}, {a.u0, a.v1}, {a.u1, a.v0}});
  }

  if (_type == Type::Filled) {
    if (_fillAmount <= 0.0f) return;
    if (_fillMethod == FillMethod::Radial360) {
      // A full circle falls through to the pieces and so keeps its sliced corners.
      if (_fillAmount < 1.0f) {
        // A pie of a sliced picture would cut its corners oddly; the pie spans the whole picture.
        const AtlasRect& a = sprite->rect;
        const Piece whole{{r.XMin(), r.YMin()}, {r.XMax(), r.YMax()}, {a.u0, a.v1}, {a.u1, a.v0}};
        AddRadial(mesh, whole, _fillOrigin, _fillClockwise, _fillAmount, context.color);
        return;
      }
    } else {
      // The filled window. A quarter of a width of 200 from the right leaves the last 50 units.
      Vector2 low{r.XMin(), r.YMin()}, high{r.XMax(), r.YMax()};
      if (_fillMethod == FillMethod::Horizontal) {
        const float width = r.width * _fillAmount;
        if (_fillOrigin == FillOrigin::Right)
          low.x = r.XMax() - width;
        else
          high.x = r.XMin() + width;
      } else {
        const float height = r.height * _fillAmount;
        if (_fillOrigin == FillOrigin::Top)
          low.y = r.YMax() - height;
        else
          high.y = r.YMin() + height;
      }
      std::vector<Piece> cut;
      for (const Piece& piece : pieces) {
        // Each piece is cut on its own after slicing, so the corners do not shrink with the fill.
        if (auto part = Cut(piece, low, high)) cut.push_back(*part);
      }
      pieces = std::move(cut);
    }
  }
  for (const Piece& piece : pieces)
    mesh.AddQuad(piece.min, piece.max, piece.uvMin, piece.uvMax, context.color);
}

}  // namespace platform::ui
