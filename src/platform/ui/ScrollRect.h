#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Vector2.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

// A view that a finger drags its content through. The content (a child of the viewport, usually
// laid out by a layout group and sized by a ContentSizeFitter) moves inside the viewport (the scroll
// view's own rectangle unless set; put a RectMask on it to clip). Content smaller than the viewport
// rests at its left or top edge. Let go, it glides on with its speed and slows down; Elastic lets it be
// pulled past the edges and springs back, Clamped stops at them. With page snapping the viewport's width (or
// height) is a page and a let-go settles on the nearest page, or the next one in the direction of a fling.
// Runs on unscaled time, so it scrolls while the game is paused.
class ScrollRect final : public Component, public PointerHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Event<Vector2> onValueChanged;  // the normalised position, after it moved
  Event<int> onPageChanged;       // the page it settled on, with page snapping

  RectTransform* content() const { return _content.Get(); }
  void SetContent(RectTransform* content);
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport);
  bool horizontal() const { return _horizontal; }
  void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
  bool vertical() const { return _vertical; }
  void SetVertical(bool vertical) { _vertical = vertical; }
  MovementType movementType() const { return _movementType; }
  void SetMovementType(MovementType type) { _movementType = type; }
  // Seconds the spring takes, roughly, to bring pulled content back.
  float elasticity() const { return _elasticity; }
  void SetElasticity(float seconds);
  bool inertia() const { return _inertia; }
  void SetInertia(bool inertia) { _inertia = inertia; }
  // The share of its speed a glide keeps after one second.
  float decelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float rate);

  bool snapToPages() const { return _snapToPages; }
  void SetSnapToPages(bool snap) { _snapToPages = snap; }
  int pageCount() const;
  // The page nearest to the current position.
  int currentPage() const;
  // Scrolls to a page (clamped), gliding there unless `immediate`.
  void ScrollToPage(int page, bool immediate = false);

  // 0 at the left/bottom end, 1 at the right/top end (a vertical list starts at 1, its top).
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  // Canvas units per second.
  Vector2 velocity() const { return _velocity; }
  void StopMovement();
  bool dragging() const { return _dragging; }

  bool HandlesDrag() const override { return true; }
  void OnInitializeDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // How far the content lies outside the range it may be in, canvas units (0 inside).
  Vector2 Overshoot(Vector2 contentPosition) const;
  // The content's position range that keeps it covering the viewport.
  void Range(Vector2& low, Vector2& high) const;
  Vector2 ContentPosition() const;
  void SetContentPosition(Vector2 position);
  float PageSize() const;
  int PagingAxis() const { return _horizontal ? 0 : 1; }
  // The content position that shows a page (clamped to the range).
  Vector2 PagePosition(int page) const;
  float ExactPage() const;
  void SettleOnPage(int page);
  void Step(float deltaSeconds);
  void Moved(Vector2 position);

  Handle<RectTransform> _content;
  Handle<RectTransform> _viewport;
  bool _horizontal = true;
  bool _vertical = true;
  MovementType _movementType = MovementType::Elastic;
  float _elasticity = 0.1f;
  bool _inertia = true;
  float _decelerationRate = 0.135f;
  bool _snapToPages = false;

  Vector2 _velocity;
  bool _dragging = false;
  Vector2 _dragStartPointer;  // local canvas units of the viewport
  Vector2 _dragStartContent;
  Vector2 _lastPosition;  // the content position at the last step, for the drag's speed
  bool _snapping = false;
  Vector2 _snapTarget;
  int _snapPage = 0;
  int _page = 0;  // the page last settled on
  Vector2 _springVelocity;
};

}  // namespace platform::ui
