/*
 * Runs a strip of items that slides until one of them sits on the centre marker. Begin lays the
 * items out, hooks their buttons and places the strip; it runs from Start, or earlier through
 * SetUpItems. From then on Update measures the items each frame, scales them, leaves just the
 * nearest one tappable and closes part of the remaining gap. The arrows give the strip a push
 * through MovePanel, and Update does the settling. The item list, distance and distReposition
 * share one index, the number that ButtonClicked raises.
 */
#include "ui/city/FlagsScroller.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace brickvale {

void FlagsScroller::Awake() {
  if (!_scrollingPanel) {
    if (platform::ui::ScrollRect* view = ScrollView()) _scrollingPanel = view->content();
  }
  // A missing marker is logged and nothing more: the strip is still laid out, but Update returns
  // at once, so nothing scales or settles.
  if (!_center)
    platform::Log::Line(
        "[FlagsScroller] You have to setup the centre viewport of the scrollable area first on " + name());
  // A list filled in beforehand is kept. This has to follow the fallback above, because ReadItems
  // reads the children of _scrollingPanel.
  if (_arrayOfElements.empty()) ReadItems();
}

void FlagsScroller::Start() {
  if (ScrollUpButton) _onUp = ScrollUpButton->onClick.Subscribe([this] { ScrollUp(); });
  if (ScrollDownButton) _onDown = ScrollDownButton->onClick.Subscribe([this] { ScrollDown(); });
  // Items made before the strip first showed have been set up already, and the strip moved since.
  if (!_setUp) Begin();
}

platform::ui::ScrollRect* FlagsScroller::ScrollView() const {
  return GetComponent<platform::ui::ScrollRect>();
}

// Children without a RectTransform are left out, so an item's index is its place in this list and
// may differ from its child index.
void FlagsScroller::ReadItems() {
  _arrayOfElements.clear();
  platform::ui::RectTransform* panel = _scrollingPanel.Get();
  if (!panel) return;
  const platform::GameObject& content = panel->gameObject();
  for (size_t i = 0; i < content.ChildCount(); ++i) {
    if (auto* rect = content.Child(i).GetComponent<platform::ui::RectTransform>())
      _arrayOfElements.emplace_back(rect);
  }
}

float FlagsScroller::ItemWidth() const {
  if (_arrayOfElements.empty() || !_arrayOfElements.front()) return 0.0f;
  const platform::ui::RectTransform& first = *_arrayOfElements.front();
  // An item made this frame has not been laid out yet: its designed size stands in.
  return first.size().x > 0.0f ? first.size().x : first.sizeDelta().x;
}

void FlagsScroller::SetUpItems() {
  ReadItems();
  Begin();
}

// Marks the strip as set up even when it has no items, so Start does not repeat the work; an empty
// strip then stays idle until SetUpItems is called.
void FlagsScroller::Begin() {
  _setUp = true;
  // Handlers of an earlier set-up must go first, or one tap would raise ButtonClicked once for
  // each set-up.
  _itemClicks.clear();
  elementLength = static_cast<int>(_arrayOfElements.size());
  distReposition.assign(_arrayOfElements.size(), 0.0f);
  distance.assign(_arrayOfElements.size(), 0.0f);
  if (elementLength == 0 || !_scrollingPanel) {
    platform::Log::Line("[FlagsScroller] No child content found, exiting.. on " + name());
    return;
  }
  const float width = ItemWidth();
  LayOut();
  // Two thirds of the strip's width: six items of 300 give 1200, which puts item 4 in the centre.
  // It stays the starting place only when StartingIndex is negative.
  deltaX = 2.0f * width * static_cast<float>(elementLength) / 3.0f;
  _scrollingPanel->SetAnchoredPosition({-deltaX, _scrollingPanel->anchoredPosition().y});
  for (int index = 0; index < elementLength; ++index) {
    platform::ui::RectTransform* item = _arrayOfElements[static_cast<size_t>(index)].Get();
    auto* button = item ? item->gameObject().GetComponentInChildren<platform::ui::Button>() : nullptr;
    if (button)
      _itemClicks.push_back(button->onClick.Subscribe([this, index] { ButtonClicked.Raise(index); }));
  }
  if (StartingIndex >= 0) {
    // With six items an index of 9 becomes 5, and at width 300 the strip starts at x = -1500. The
    // clamped value is stored, so a later SetUpItems starts from it.
    StartingIndex = std::min(StartingIndex, elementLength - 1);
    _scrollingPanel->SetAnchoredPosition(
        {-width * static_cast<float>(StartingIndex), _scrollingPanel->anchoredPosition().y});
  }
}

// Needs a non-empty list and a content panel; Begin checks both before calling.
void FlagsScroller::LayOut() {
  const float width = ItemWidth();
  const platform::ui::RectTransform* first = _arrayOfElements.front().Get();
  const float laidOut = first ? first->size().y : 0.0f;
  const float height = laidOut > 0.0f || !first ? laidOut : first->sizeDelta().y;
  _scrollingPanel->SetSizeDelta({width * static_cast<float>(_arrayOfElements.size()), height});
  // Centres fall half a width in, then a width apart: 150, 450, 750 for items of 300. The anchors
  // set below make x count from the content's left edge.
  float x = width / 2.0f;
  for (const auto& handle : _arrayOfElements) {
    if (platform::ui::RectTransform* item = handle.Get()) {
      item->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
      item->SetPivot({0.5f, 0.5f});
      item->SetSizeDelta({width, height});
      item->SetAnchoredPosition({x, 0.0f});
    }
    // Advances for a vanished item too, so the ones after it keep the place their index stands
    // for.
    x += width;
  }
}

void FlagsScroller::Update() {
  if (!_center || !_scrollingPanel || elementLength == 0) return;
  // The two lists are filled at different moments, so the shorter one bounds the loops.
  const size_t count = std::min(_arrayOfElements.size(), distance.size());
  // Measured on the transforms, which are up to date: the rectangles are only as of the canvas' last
  // layout, and a panel sliding in moves them all. Screen pixels become canvas units by the scale.
  const platform::ui::Canvas* canvas = _center->canvas();
  const float scale = canvas && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
  const float centre = _center->transform().Position().x;
  size_t nearest = count;
  for (size_t i = 0; i < count; ++i) {
    platform::ui::RectTransform* item = _arrayOfElements[i].Get();
    if (!item) continue;
    const float offset = (item->transform().Position().x - centre) / scale;
    distReposition[i] = -offset;
    distance[i] = std::fabs(offset);
    // At 50 units from the centre the scale is 1 / 1.25 = 0.8; at 100 it would be 0.67, so the
    // minimum of 0.7 holds. The minimum takes over at about 86 units.
    const float size = std::max(kMinimumScale, 1.0f / (distance[i] / kScaleDistance + 1.0f));
    item->transform().SetLocalScale({size, size, 1.0f});
    // On a tie the lower index wins, since a later item has to be strictly nearer.
    if (nearest == count || distance[i] < distance[nearest]) nearest = i;
  }
  if (nearest == count) return;
  minElementsNum = static_cast<int>(nearest);
  for (size_t i = 0; i < count; ++i) {
    if (platform::ui::RectTransform* item = _arrayOfElements[i].Get()) {
      if (auto* button = item->gameObject().GetComponentInChildren<platform::ui::Button>())
        button->SetInteractable(i == nearest);
    }
  }
  platform::ui::RectTransform& centred = *_arrayOfElements[nearest];
  const auto* text = centred.gameObject().GetComponentInChildren<platform::ui::Text>();
  result = text ? text->text() : std::string();
  // A finger dragging the strip holds it where it is.
  if (const platform::ui::ScrollRect* view = ScrollView(); view && view->dragging()) return;
  // A long frame (a slow phone, a time scale) closes the whole gap and no more: past it, the strip
  // would swing back and forth.
  const float share = std::min(1.0f, static_cast<float>(platform::Time::deltaTime()));
  // An item 60 units right of the marker has a reposition of -60; a frame of 0.02 s moves the
  // strip 1.2 units left. The step shrinks with the gap, so the strip eases in.
  MovePanel(distReposition[nearest] * share);
}

void FlagsScroller::MovePanel(float dx) {
  if (!_scrollingPanel) return;
  const platform::Vector2 at = _scrollingPanel->anchoredPosition();
  _scrollingPanel->SetAnchoredPosition({at.x + dx, at.y});
}

// Less than a full item is enough: at width 300 the strip moves 250, the next item is then 50 from
// the centre and the nearest, and Update closes the rest. Past the last item there is no nearer
// one, so Update draws the strip back.
void FlagsScroller::ScrollUp() {
  MovePanel(-ItemWidth() * kStepShare);
}

void FlagsScroller::ScrollDown() {
  MovePanel(ItemWidth() * kStepShare);
}

}  // namespace brickvale
