#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"

namespace platform::ui {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace brickvale {

// A horizontal strip whose items grow as they near its centre marker and that settles with one item
// centred: the nearest one, which alone takes taps. It sits on the strip's scroll view and moves the
// scroll view's content; while a finger drags the strip, the finger has it.
//
// The items are the content's children, laid side by side at the width of the first one, so the
// content's x of -width × i centres item i.
class FlagsScroller : public platform::Component {
 public:
  // The smallest scale an item shrinks to away from the centre.
  static constexpr float kMinimumScale = 0.7f;
  // Canvas units from the centre at which an item has shrunk to half its size (before the minimum).
  static constexpr float kScaleDistance = 200.0f;
  // The arrows move the strip by this share of an item.
  static constexpr float kStepShare = 1.0f / 1.2f;

  // Set by the builder before the strip wakes.
  platform::Handle<platform::ui::RectTransform> _scrollingPanel;  // empty: the scroll view's content
  std::vector<platform::Handle<platform::ui::RectTransform>> _arrayOfElements;  // empty: its children
  platform::Handle<platform::ui::RectTransform> _center;
  // The item to start on: negative for none; beyond the last item, the last.
  int StartingIndex = -1;
  platform::Handle<platform::ui::Button> ScrollUpButton;    // the strip moves one item on (left)
  platform::Handle<platform::ui::Button> ScrollDownButton;  // the strip moves one item back (right)
  // A tap on the button of item `index`.
  platform::Event<int> ButtonClicked;

  // Per item: its offset from the centre marker (canvas units, positive left of it) and its distance.
  std::vector<float> distReposition;
  std::vector<float> distance;
  int minElementsNum = 0;  // the centred item
  int elementLength = 0;
  float deltaX = 0.0f;
  std::string result;  // the text of the centred item, empty when it has none

  // Reads the items again from the content, lays them out side by side and starts over on them, as
  // when the strip starts: after items were added.
  void SetUpItems();
  // The width of one item, 0 without items.
  float ItemWidth() const;
  // Moves the strip by one arrow step.
  void ScrollUp();
  void ScrollDown();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  platform::ui::ScrollRect* ScrollView() const;
  void ReadItems();
  // Lays the items out, puts the strip at its start and hooks the items' buttons.
  void Begin();
  void LayOut();
  void MovePanel(float dx);

  bool _setUp = false;
  std::vector<platform::Subscription> _itemClicks;
  platform::Subscription _onUp;
  platform::Subscription _onDown;
};

}  // namespace brickvale
