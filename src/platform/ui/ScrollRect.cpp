/*
 * Moves the content by writing its anchored position. OnDrag does so while a finger holds it, Step
 * does so frame by frame for the glide, the edge spring and the page snap, and callers do so
 * through ScrollToPage and SetNormalizedPosition. All of these write through Moved, which raises
 * onValueChanged. Range works out the allowed positions from the two rectangles, and overshoot,
 * pages and normalised values are derived from it. While dragging, Step only measures speed; after
 * the let-go a running snap takes precedence over spring and glide.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace platform::ui {
namespace {

// Speeds (canvas units a second) and distances below these count as resting.
constexpr float kRestSpeed = 1.0f;
constexpr float kRestDistance = 0.5f;
// A let-go faster than this turns the page even when the drag was short.
constexpr float kFlingSpeed = 400.0f;
// A smoothing time, not the length of the snap: starting from rest, about 40% of the distance is
// still left after 0.15 s.
constexpr float kSnapSeconds = 0.15f;

// Axis 0 is x, 1 is y. At gives a reference to write through; Get takes a copy, so it also works
// on const values and temporaries.
float& At(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float Get(Vector2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}

// Critically damped approach to a target: no overshoot, framerate-independent.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float dt) {
  // Keeps the division below finite when the time is zero.
  smoothSeconds = std::max(0.0001f, smoothSeconds);
  const float omega = 2.0f / smoothSeconds;
  const float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 for any positive step, so a long frame cannot
  // make the motion blow up.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never past the target.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    velocity = 0.0f;
  }
  return result;
}

// How far content pulled `overshoot` past an edge shows: less and less the farther it goes.
float Rubber(float overshoot, float viewSize) {
  // The result approaches viewSize but never reaches it: with a view of 100, a pull of 100 shows
  // as about 35.
  if (viewSize <= 0.0f) return 0.0f;
  return (1.0f - 1.0f / (std::fabs(overshoot) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overshoot < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

// Speeds and the snap target were measured on the old content, so they are dropped with it.
void ScrollRect::SetContent(RectTransform* content) {
  _content = content;
  StopMovement();
}

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* view = _viewport.Get()) return view;
  return GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
  _viewport = viewport;
}

void ScrollRect::SetElasticity(float seconds) {
  _elasticity = std::max(0.01f, seconds);
}

void ScrollRect::SetDecelerationRate(float rate) {
  // A rate above 1 would make the glide speed up instead of slowing down.
  _decelerationRate = std::clamp(rate, 0.0f, 1.0f);
}

void ScrollRect::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void ScrollRect::OnDisable() {
  // Drag events that still arrive after this are ignored, since OnDrag and OnEndDrag check the
  // flag.
  _dragging = false;
  StopMovement();
}

void ScrollRect::LateUpdate() {
  Step(static_cast<float>(Time::unscaledDeltaTime()));
}

Vector2 ScrollRect::ContentPosition() const {
  return _content ? _content->anchoredPosition() : Vector2{};
}

void ScrollRect::SetContentPosition(Vector2 position) {
  if (RectTransform* content = _content.Get()) content->SetAnchoredPosition(position);
}

void ScrollRect::Range(Vector2& low, Vector2& high) const {
  // Without content or viewport both ends stay at the current position, so nothing counts as
  // overshoot.
  low = high = ContentPosition();
  RectTransform* content = _content.Get();
  RectTransform* view = viewport();
  if (!content || !view) return;
  const Vector3 local = content->transform().LocalPosition();
  // The rectangles are compared in local space, while callers work in anchored positions; this
  // constant difference converts between the two.
  const Vector2 offset = Vector2{local.x, local.y} - content->anchoredPosition();
  const Rect c = content->rect();
  const Rect v = view->rect();
  // The left (bottom) edges meet at `high`, the right (top) edges at `low`.
  high = Vector2{v.XMin() - c.XMin(), v.YMin() - c.YMin()} - offset;
  // With a view from 0 to 100, content from 0 to 300 and no offset, high.x is 0 and low.x is -200.
  low = Vector2{v.XMax() - c.XMax(), v.YMax() - c.YMax()} - offset;
  if (low.x > high.x) low.x = high.x;  // narrower than the view: rest at the left
  if (low.y > high.y) high.y = low.y;  // shorter than the view: rest at the top
}

// Relies on Range returning low <= high, which std::clamp requires. In a range of -200 to 0,
// position 30 gives 30 and -250 gives -50; a locked axis gives 0.
Vector2 ScrollRect::Overshoot(Vector2 position) const {
  Vector2 low, high;
  Range(low, high);
  Vector2 over;
  if (_horizontal) over.x = position.x - std::clamp(position.x, low.x, high.x);
  if (_vertical) over.y = position.y - std::clamp(position.y, low.y, high.y);
  return over;
}

Vector2 ScrollRect::normalizedPosition() const {
  Vector2 low, high;
  Range(low, high);
  const Vector2 position = ContentPosition();
  Vector2 result;
  for (int axis = 0; axis < 2; ++axis) {
    const float span = Get(high, axis) - Get(low, axis);
    // The content moves opposite to the view, so `low` maps to 1 and `high` to 0. Content that
    // fits the view has no span and reads 0.
    At(result, axis) = span > 0.0f ? (Get(high, axis) - Get(position, axis)) / span : 0.0f;
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  Vector2 low, high;
  Range(low, high);
  StopMovement();
  // Not clamped here: a value outside 0 to 1 places the content past its edge.
  Moved(high - Vector2{(high.x - low.x) * position.x, (high.y - low.y) * position.y});
}

void ScrollRect::StopMovement() {
  _velocity = {};
  _springVelocity = {};
  _snapping = false;
}

float ScrollRect::PageSize() const {
  RectTransform* view = viewport();
  return view ? Get(view->size(), PagingAxis()) : 0.0f;
}

int ScrollRect::pageCount() const {
  RectTransform* content = _content.Get();
  const float page = PageSize();
  if (!content || page <= 0.0f) return 1;
  // The 0.01 absorbs layout rounding: 300.5 over pages of 100 is still 3 pages, not 4.
  return std::max(1, static_cast<int>(std::ceil(Get(content->size(), PagingAxis()) / page - 0.01f)));
}

float ScrollRect::ExactPage() const {
  Vector2 low, high;
  Range(low, high);
  const float page = PageSize();
  if (page <= 0.0f) return 0.0f;
  const Vector2 position = ContentPosition();
  // Pages run left to right, or top to bottom.
  return PagingAxis() == 0 ? (high.x - position.x) / page : (position.y - low.y) / page;
}

int ScrollRect::currentPage() const {
  // Content pulled past an edge can round to -1 or to one page too many, hence the clamp.
  return std::clamp(static_cast<int>(std::lround(ExactPage())), 0, pageCount() - 1);
}

Vector2 ScrollRect::PagePosition(int page) const {
  Vector2 low, high;
  Range(low, high);
  Vector2 position = ContentPosition();
  const float offset = PageSize() * static_cast<float>(page);
  if (PagingAxis() == 0) {
    // The range limit keeps a partly filled last page from showing empty space: content of 250
    // with pages of 100 puts page 2 at -150, not -200.
    position.x = std::clamp(high.x - offset, low.x, high.x);
  } else {
    position.y = std::clamp(low.y + offset, low.y, high.y);
  }
  return position;
}

void ScrollRect::ScrollToPage(int page, bool immediate) {
  page = std::clamp(page, 0, pageCount() - 1);
  if (!immediate) {
    // onPageChanged is raised later, by Step, when the snap arrives.
    SettleOnPage(page);
    return;
  }
  StopMovement();
  Moved(PagePosition(page));
  if (page != _page) {
    _page = page;
    onPageChanged.Raise(page);
  }
}

void ScrollRect::SettleOnPage(int page) {
  _velocity = {};
  _springVelocity = {};
  // Fixed when the snap starts; a later change of layout does not move it.
  _snapTarget = PagePosition(page);
  _snapPage = page;
  _snapping = true;
}

void ScrollRect::Moved(Vector2 position) {
  if (position == ContentPosition()) return;
  SetContentPosition(position);
  onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::OnInitializeDrag(const PointerEvent& /*event*/) {
  StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  RectTransform* view = viewport();
  if (!_content || !view) return;
  _dragging = true;
  StopMovement();
  _dragStartPointer = view->ScreenToLocal(event.position);
  _dragStartContent = ContentPosition();
  _lastPosition = _dragStartContent;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  RectTransform* view = viewport();
  if (!_dragging || !view) return;
  // Measured from the start of the drag, not from the last event, so limiting at an edge never
  // accumulates and the content retraces its path when the finger returns.
  const Vector2 delta = view->ScreenToLocal(event.position) - _dragStartPointer;
  Vector2 position = _dragStartContent;
  if (_horizontal) position.x += delta.x;
  if (_vertical) position.y += delta.y;
  const Vector2 over = Overshoot(position);
  if (_movementType == MovementType::Clamped) {
    position -= over;
  } else if (_movementType == MovementType::Elastic) {
    const Vector2 viewSize = view->size();
    position -= over;
    position += Vector2{Rubber(over.x, viewSize.x), Rubber(over.y, viewSize.y)};
  }
  Moved(position);
}

void ScrollRect::OnEndDrag(const PointerEvent& /*event*/) {
  if (!_dragging) return;
  _dragging = false;
  if (!_snapToPages) return;
  const float exact = ExactPage();
  // Content moving left (or up) is the finger flinging toward the next page.
  const float speed = PagingAxis() == 0 ? -_velocity.x : _velocity.y;
  int page = static_cast<int>(std::lround(exact));
  // Counted from the page edge passed, not from the nearest page: at 1.6 a forward fling goes to
  // 2, not 3. At 1.2 it also goes to 2, where a slow let-go returns to 1.
  if (speed > kFlingSpeed) page = static_cast<int>(std::floor(exact)) + 1;
  if (speed < -kFlingSpeed) page = static_cast<int>(std::ceil(exact)) - 1;
  SettleOnPage(std::clamp(page, 0, pageCount() - 1));
}

void ScrollRect::Step(float dt) {
  // The dt check also guards the division by dt below.
  if (!_content || !viewport() || dt <= 0.0f) return;
  Vector2 position = ContentPosition();
  if (_dragging) {
    // The finger's speed, smoothed over the last frames, is what a let-go glides on with.
    const Vector2 frameVelocity = (position - _lastPosition) / dt;
    // At 60 frames a second each frame contributes about a sixth, so a finger that pauses before
    // letting go loses its fling speed.
    const float blend = std::min(1.0f, dt * 10.0f);
    _velocity = _velocity + (frameVelocity - _velocity) * blend;
    _lastPosition = position;
    return;
  }
  if (_snapping) {
    const int axis = PagingAxis();
    At(position, axis) =
        SmoothDamp(Get(position, axis), Get(_snapTarget, axis), At(_springVelocity, axis), kSnapSeconds, dt);
    if (std::fabs(Get(position, axis) - Get(_snapTarget, axis)) < kRestDistance) {
      position = _snapTarget;
      _snapping = false;
    }
    Moved(position);
    // Raised after Moved, so listeners find the content already resting on the page.
    if (!_snapping && _snapPage != _page) {
      _page = _snapPage;
      onPageChanged.Raise(_page);
    }
    _lastPosition = position;
    return;
  }

  const Vector2 over = Overshoot(position);
  for (int axis = 0; axis < 2; ++axis) {
    if (axis == 0 ? !_horizontal : !_vertical) {
      At(_velocity, axis) = 0.0f;
      continue;
    }
    float& p = At(position, axis);
    float& v = At(_velocity, axis);
    const float o = Get(over, axis);
    if (_movementType == MovementType::Elastic && o != 0.0f) {
      // Pulled past an edge: spring back, whatever the glide was doing.
      const float target = p - o;
      float& spring = At(_springVelocity, axis);
      p = SmoothDamp(p, target, spring, _elasticity, dt);
      if (std::fabs(p - target) < kRestDistance) {
        p = target;
        spring = 0.0f;
      }
      v = 0.0f;
    } else if (_inertia) {
      // Raising to the power dt makes the slowdown independent of frame rate: at 0.135, a speed of
      // 1000 falls to 135 after one second.
      v *= std::pow(_decelerationRate, dt);
      // The decay alone would take very long to reach zero, and the page check at the end waits
      // for exactly zero.
      if (std::fabs(v) < kRestSpeed) v = 0.0f;
      p += v * dt;
    } else {
      v = 0.0f;
    }
  }
  if (_movementType == MovementType::Clamped) {
    // Checked again after the glide step, which may just have crossed an edge; the speed into that
    // edge is dropped too.
    const Vector2 clamp = Overshoot(position);
    if (clamp.x != 0.0f) _velocity.x = 0.0f;
    if (clamp.y != 0.0f) _velocity.y = 0.0f;
    position -= clamp;
  }
  Moved(position);
  _lastPosition = position;
  // A page view at rest between pages (a finger stopped a glide) settles on the nearest page.
  if (_snapToPages && _velocity == Vector2{} && Overshoot(position) == Vector2{}) {
    const int page = currentPage();
    const Vector2 rest = PagePosition(page);
    // The distance check keeps a view already on its page from starting a new snap every frame.
    if (std::fabs(Get(rest - position, PagingAxis())) > kRestDistance) SettleOnPage(page);
  }
}

}  // namespace platform::ui
