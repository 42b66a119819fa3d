/*
 * Presents one message card at a time, lets the player drag it vertically, then flies it off the
 * top or pins it there. ShowMessage resets the per-card state and stores the close action; pointer
 * presses and drags record the finger and its height, and Update turns them into held and released
 * steps. A click, or a release that counts as a swipe, goes to SwipeMessage, which starts FlyOff
 * or PinToTop. _canDrag is the gate: it is set by ShowMessage and cleared when the card starts to
 * leave, after which drags and clicks no longer act on it.
 */
#include "ui/messages/MessageSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "foundation/DontDestroyOnLoad.h"
#include "platform/CriticalDamping.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/TaskWaits.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "services/audio/SfxManager.h"
#include "ui/hud/AnimationsManager.h"
#include "ui/panels/UiPalette.h"
#include "ui/tutorial/HandMove.h"

namespace brickvale {
namespace {

constexpr const char* kCloseTipCall = "ShowCloseTip";
constexpr float kLeavingSpeedSeconds = 0.5f;
// Where the hint hand rests, from the card's bottom-right corner: its swipe starts there.
constexpr platform::Vector2 kHandRest{-30.0f, -40.0f};

float Height() {
  return static_cast<float>(platform::Screen::height());
}

// One step towards `target`; a negative step moves away from it, and nothing divides by it.
float MoveTowards(float current, float target, float maxDelta) {
  const float distance = target - current;
  // Landing exactly on the target is what lets PinToTop's loop finish.
  if (std::fabs(distance) <= maxDelta) return target;
  return current + std::copysign(maxDelta, distance);
}

}  // namespace

// Three screen heights a second, which is 5760 pixels a second on a 1920-high screen.
MessageSystem::MessageSystem() : _maxSpeed(3.0f * Height()) {}

void MessageSystem::Awake() {
  Instance = this;
  _basePosition = {0.5f * static_cast<float>(platform::Screen::width()), 0.5f * Height()};
  gameObject().SetActive(false);
}

void MessageSystem::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool MessageSystem::IsActive() const {
  return gameObject().activeSelf();
}

bool MessageSystem::ShowMessage(std::string message, CloseAction closeAction,
                                std::function<void()> closeCallback, float showCloseTipAfter) {
  // Refused rather than queued: a caller that gets false has had neither its text nor its callback
  // taken. A pinned card is still active, so it blocks new ones until HideMessage sends it off.
  if (IsActive()) return false;
  // The screen may have changed size since the last card (a screenshot draws at its own size).
  _basePosition = {0.5f * static_cast<float>(platform::Screen::width()), 0.5f * Height()};
  ShowHand(false);
  Resize(kCardSize);
  if (auto* blocker = _fullScreenImage.Get()) blocker->SetEnabled(true);
  SetText(std::move(message));
  if (AnimationsManager::Instance) {
    AnimationsManager::Instance->ShowFromBottom(transform(), _basePosition);
  } else {
    gameObject().SetActive(true);
    MoveCard(_basePosition);
  }
  if (SfxManager::Instance) SfxManager::Instance->UIPanelInAnimation.Play();
  _currentCloseAction = closeAction;
  _currentCloseCallback = std::move(closeCallback);
  _isPinned = false;
  _canDrag = true;
  _pressed = false;
  // Speed left over from the last card would otherwise feed into this card's first drag step.
  _velocity = {};
  // A finger left on the last card as it flew off is no longer this card's.
  _finger.reset();
  _heldLastFrame = false;
  Invoke(kCloseTipCall, showCloseTipAfter, [this] {
    // The card may have left or been swiped during the delay, so both are tested when the tip
    // falls due.
    if (IsActive() && _canDrag) ShowHand(true);
  });
  return true;
}

void MessageSystem::SetText(std::string text) {
  if (auto* label = _text.Get()) label->SetText(std::move(text));
}

void MessageSystem::HideMessage() {
  if (!IsActive()) return;
  _canDrag = false;
  // A flight or pin already under way is stopped so that two coroutines do not move the card at
  // once.
  if (_leaving) StopCoroutine(_leaving);
  _leaving = StartCoroutine(FlyOff());
}

void MessageSystem::OnPointerDown(const platform::ui::PointerEvent& event) {
  _finger = event.fingerIndex;
  _fingerY = event.position.y;
}

void MessageSystem::OnPointerClick(const platform::ui::PointerEvent& /*event*/) {
  // A card already leaving or pinned stays as it is.
  if (_isPinned || !_canDrag) return;
  _pressed = false;
  // A click dismisses the card as a swipe does, but from rest rather than with the speed of a
  // small drag.
  _velocity = {};
  SwipeMessage();
}

void MessageSystem::OnInitializeDrag(const platform::ui::PointerEvent& event) {
  OnPointerDown(event);
}

void MessageSystem::OnDrag(const platform::ui::PointerEvent& event) {
  // Only the finger that last went down on the card steers it.
  if (_finger == event.fingerIndex) _fingerY = event.position.y;
}

void MessageSystem::Update() {
  const bool held = _finger && platform::ui::EventSystem::Shared().PressedObject(*_finger) == &gameObject();
  if (held) {
    OnMessageHeld();
  } else if (_heldLastFrame) {
    // The press ended since the last frame. OnMessageRelease works from the card's position and
    // velocity alone, so the finger can be forgotten first.
    _finger.reset();
    OnMessageRelease();
  }
  _heldLastFrame = held;
}

void MessageSystem::OnMessageHeld() {
  if (!_canDrag || _isPinned || !_finger) return;
  const float touchY = _fingerY;
  const platform::Vector2 card = CardPosition();
  if (!_pressed) {
    _startPosY = touchY;
    _startMessageY = card.y;
    // Fixed on the first held frame, this keeps the card at its distance from the finger instead
    // of jumping to it: a finger at 1000 and a card at 960 give 40, and moving the finger to 1100
    // then draws the card towards 1060.
    _differenceY = _startPosY - _startMessageY;
  }
  _pressed = true;
  // The damping keeps _velocity up to date, and that value later helps decide whether a release is
  // a swipe and gives FlyOff and PinToTop their starting speed.
  const platform::Vector3 next = platform::CriticalDamping::SmoothDamp(
      {card.x, card.y, 0.0f}, {card.x, touchY - _differenceY, 0.0f}, _velocity, _smoothTime, _maxSpeed,
      static_cast<float>(platform::Time::deltaTime()));
  MoveCard({card.x, next.y});
}

void MessageSystem::OnMessageRelease() {
  // A card already leaving is not swiped a second time.
  if (_isPinned || !_canDrag) return;
  _pressed = false;
  if (IsSwipe(CardPosition().y, _velocity.y, Height())) SwipeMessage();
}

bool MessageSystem::IsSwipe(float cardY, float velocityY, float screenHeight) {
  // On a 1920-high screen this means an upward speed above 48 pixels a second, or a card position
  // above 1824 or below 96. A downward flick does not count by its speed alone.
  return velocityY > screenHeight / 40.0f || cardY + screenHeight / 20.0f > screenHeight ||
         cardY - screenHeight / 20.0f < 0.0f;
}

float MessageSystem::PinDestinationY(float screenHeight, float rectTop) {
  // Both lengths are taken as reference pixels of a 1920-high screen and scaled to the real one,
  // so at 960 high they count half.
  return screenHeight - (screenHeight / 1920.0f) * (kPinnedTop + rectTop);
}

float MessageSystem::FlyOffDestinationY(float screenHeight, float rectTop) {
  return 2.0f * rectTop + screenHeight;
}

void MessageSystem::SwipeMessage() {
  _canDrag = false;
  // The blocker is the card's sibling, not its child, so hiding the card would not switch it off.
  if (auto* blocker = _fullScreenImage.Get()) blocker->SetEnabled(false);
  if (_leaving) StopCoroutine(_leaving);
  _leaving = StartCoroutine(_isPinned || _currentCloseAction == CloseAction::Hide ? FlyOff() : PinToTop());
}

float MessageSystem::LeavingSpeed(double elapsed) const {
  // Quadratic ease-out from the release velocity (which may point down) to the cap.
  const float t = static_cast<float>(std::min(1.0, elapsed / kLeavingSpeedSeconds));
  // With a release speed of 1000 and a cap of 5760, a quarter of a second gives t = 0.5, eased =
  // 0.75 and a speed of 4570.
  const float eased = 1.0f - (1.0f - t) * (1.0f - t);
  return _releaseSpeed + (_maxSpeed - _releaseSpeed) * eased;
}

platform::Task MessageSystem::FlyOff() {
  ShowHand(false);
  _releaseSpeed = _velocity.y;
  const float top = CardTop();
  const float destination = FlyOffDestinationY(Height(), top);
  // The loop ends here rather than at the destination: with a top of 200 on a 1920-high screen
  // this is 2120 against 2320, so the clamp in MoveTowards cannot hold the card short of it.
  const float gone = top + Height();
  if (SfxManager::Instance) SfxManager::Instance->UIPanelOutAnimation.Play();
  double elapsed = 0.0;
  while (CardPosition().y < gone) {
    const float step = LeavingSpeed(elapsed) * static_cast<float>(platform::Time::deltaTime());
    const platform::Vector2 card = CardPosition();
    MoveCard({card.x, MoveTowards(card.y, destination, step)});
    co_await platform::NextFrame();
    elapsed += platform::Time::deltaTime();
  }
  _leaving = {};
  _isPinned = false;
  // Cleared before it runs: the callback may show the next card.
  if (std::function<void()> callback = std::exchange(_currentCloseCallback, {})) {
    // ShowMessage refuses while the card is active, so the card has to be hidden before the
    // callback runs.
    gameObject().SetActive(false);
    callback();
  } else {
    gameObject().SetActive(false);
  }
}

platform::Task MessageSystem::PinToTop() {
  ShowHand(false);
  _releaseSpeed = _velocity.y;
  _isPinned = true;
  // Resized before the destination is worked out, because CardTop reads the rect's current size.
  Resize(kPinnedSize);
  const float destination = PinDestinationY(Height(), CardTop());
  if (SfxManager::Instance) SfxManager::Instance->UIPanelOutAnimation.Play();
  double elapsed = 0.0;
  // From either side: a card dropped past the top edge comes back down to it rather than staying cut off.
  while (std::fabs(CardPosition().y - destination) > std::numeric_limits<float>::epsilon() * destination) {
    const float step = LeavingSpeed(elapsed) * static_cast<float>(platform::Time::deltaTime());
    const platform::Vector2 card = CardPosition();
    MoveCard({card.x, MoveTowards(card.y, destination, step)});
    co_await platform::NextFrame();
    elapsed += platform::Time::deltaTime();
  }
  // The card stays active with its close callback still stored; a later HideMessage flies it off
  // and runs the callback.
  _leaving = {};
}

void MessageSystem::ShowHand(bool show) {
  if (platform::GameObject* hand = _handMove.Get()) hand->SetActive(show);
}

void MessageSystem::Resize(platform::Vector2 size) {
  if (auto* rect = GetComponent<platform::ui::RectTransform>()) rect->SetSize(size);
}

float MessageSystem::CardTop() const {
  const auto* rect = GetComponent<platform::ui::RectTransform>();
  return rect ? rect->rect().YMax() : 0.0f;
}

platform::Vector2 MessageSystem::CardPosition() const {
  const platform::Vector3 position = transform().Position();
  return {position.x, position.y};
}

void MessageSystem::MoveCard(platform::Vector2 position) {
  const platform::Vector3 current = transform().Position();
  transform().SetPosition({position.x, position.y, current.z});
}

MessageSystem& MessageSystem::Build() {
  using platform::ui::UiBuilder;
  platform::GameObject& canvas = UiBuilder::CreateCanvas("MessageSystemCanvas", kCanvasOrder).gameObject();
  canvas.AddComponent<DontDestroyOnLoad>();
  platform::Color shade = UiPalette::kDim;
  shade.a = 0.3f;
  platform::ui::Image& blocker =
      UiBuilder::CreateImage(canvas, "MessageSystemBlocker", {0.5f, 0.5f}, {}, {0.0f, 0.0f}, shade);
  blocker.rectTransform().Stretch();
  blocker.SetEnabled(false);

  platform::ui::Image& card =
      UiBuilder::CreateImage(canvas, "MessageSystemCard", {0.5f, 0.5f}, {}, kCardSize, UiPalette::kCream);
  card.SetShape(platform::ui::ShapeKind::RoundedRect, 44.0f);
  card.SetType(platform::ui::Image::Type::Sliced);

  auto& text = UiBuilder::Create<platform::ui::Text>(card.gameObject(), "MessageSystemText");
  text.rectTransform().Stretch({48.0f, 40.0f}, {48.0f, 40.0f});
  text.SetFontSize(50.0f);
  text.SetBold(true);
  text.SetColor(UiPalette::kInk);
  text.SetAlignment(platform::ui::HorizontalAlign::Center);
  text.SetVerticalAlignment(platform::ui::VerticalAlign::Middle);
  text.SetAutoSize(true, 28.0f, 50.0f);
  text.SetRaycastTarget(false);

  auto& hand = UiBuilder::Create<platform::ui::Text>(card.gameObject(), "MessageSystemHand");
  hand.rectTransform().Place({1.0f, 0.0f}, kHandRest, {120.0f, 120.0f});
  hand.SetFontSize(96.0f);
  hand.SetText("\xF0\x9F\x91\x86");  // a finger pointing up: swipe the card away
  hand.SetAlignment(platform::ui::HorizontalAlign::Center);
  hand.SetRaycastTarget(false);
  hand.gameObject().AddComponent<HandMove>()._hand = hand;
  hand.gameObject().SetActive(false);

  MessageSystem& system = card.gameObject().AddComponent<MessageSystem>();
  // Awake reads none of these references, so they can be set after the component has been added.
  system._text = text;
  system._handMove = hand.gameObject();
  system._fullScreenImage = blocker;
  return system;
}

}  // namespace brickvale
