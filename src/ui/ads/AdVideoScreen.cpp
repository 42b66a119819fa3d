/*
 * Builds the commercial's screen once and then mirrors the local ad network's state onto it each
 * frame. The network owns the video and its clock; this component only reads them, and the close
 * button passes the tap back to the network instead of hiding anything itself. The screen
 * therefore appears and disappears in Refresh alone, after the network's answer changes. The
 * component sits on the canvas, one level above the object it switches, so its updates go on while
 * the screen is hidden.
 */
#include "ui/ads/AdVideoScreen.h"

#include <cmath>
#include <string>

#include "foundation/DontDestroyOnLoad.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "services/ads/LocalAdNetwork.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

// The commercial's own colours: a sunny morning over a green field.
constexpr platform::Color kAdVideoBackdrop{0.07f, 0.05f, 0.04f, 1.0f};
constexpr platform::Color kAdVideoSky{0.55f, 0.80f, 0.95f, 1.0f};
constexpr platform::Color kAdVideoField{0.45f, 0.75f, 0.30f, 1.0f};
constexpr platform::Color kAdVideoFieldFar{0.58f, 0.83f, 0.40f, 1.0f};
constexpr platform::Color kAdVideoTrough{1.0f, 1.0f, 1.0f, 0.18f};
constexpr platform::Color kAdVideoHint{1.0f, 0.98f, 0.94f, 0.70f};
constexpr platform::Vector2 kAdVideoFrame{960.0f, 1240.0f};
// The sun's resting place, measured from the top centre of the frame; Build puts it here and
// Refresh swings it around the same point, so both have to use this one constant.
constexpr platform::Vector2 kAdVideoSunHome{250.0f, -270.0f};

}  // namespace

AdVideoScreen& AdVideoScreen::Build() {
  using platform::Vector2;
  using platform::ui::HorizontalAlign;
  using platform::ui::Image;
  using platform::ui::UiBuilder;
  // The canvas root outlives city and scene changes together with the component on it, which keeps
  // the handles below valid for as long as the screen exists.
  platform::GameObject& canvas = UiBuilder::CreateCanvas("AdVideoCanvas", kCanvasOrder).gameObject();
  canvas.AddComponent<DontDestroyOnLoad>();

  // The backdrop takes every tap: nothing under the video can be reached while it plays.
  Image& backdrop = UiBuilder::CreateImage(canvas, "AdVideoScreen", {0.5f, 0.5f}, {}, {}, kAdVideoBackdrop);
  backdrop.rectTransform().Stretch();
  platform::GameObject& screen = backdrop.gameObject();

  // The frame is raised 90 above the screen's centre, which leaves room for the bar and the two
  // lines of text beneath it.
  platform::GameObject& frame = PanelParts::Plate(screen, "AdVideoFrame", {0.5f, 0.5f}, {0.0f, 90.0f},
                                                  kAdVideoFrame, kAdVideoSky, 44.0f)
                                    .gameObject();
  Image& sun = PanelParts::Plate(frame, "AdVideoSun", {0.5f, 1.0f}, kAdVideoSunHome, {210.0f, 210.0f},
                                 UiPalette::kGold, 105.0f);
  // A radius of 105 is half of the 210 side, so the shape fills its square exactly.
  sun.SetShape(platform::ui::ShapeKind::Circle, 105.0f);
  // Placed by their edges: a part's pivot is its anchor.
  PanelParts::Plate(frame, "AdVideoFieldFar", {0.5f, 0.0f}, {0.0f, 300.0f}, {kAdVideoFrame.x, 170.0f},
                    kAdVideoFieldFar, 44.0f);
  // The near field reaches from 0 to 340 and the far one from 300 to 470, so they overlap by 40
  // and no sky shows between them.
  PanelParts::Plate(frame, "AdVideoField", {0.5f, 0.0f}, {0.0f, 0.0f}, {kAdVideoFrame.x, 340.0f},
                    kAdVideoField, 44.0f);
  PanelParts::Picture(frame, "AdVideoPicture", {0.5f, 0.5f}, {0.0f, -20.0f}, 360.0f, "TvAdColor");
  PanelParts::Label(frame, "AdVideoTitle", {0.5f, 1.0f}, {0.0f, -110.0f}, {880.0f, 110.0f}, 88.0f,
                    UiPalette::kInk, HorizontalAlign::Center, true)
      .SetText("Sunny Lemonade");
  PanelParts::Label(frame, "AdVideoSlogan", {0.5f, 0.0f}, {0.0f, 110.0f}, {880.0f, 80.0f}, 56.0f,
                    UiPalette::kLight, HorizontalAlign::Center, true)
      .SetText("Fresh every morning!");

  // The badge and its label share anchor, offset and size; move them together or the word leaves
  // its plate.
  PanelParts::Plate(screen, "AdVideoBadge", {0.0f, 1.0f}, {110.0f, -70.0f}, {140.0f, 72.0f}, UiPalette::kGold,
                    36.0f);
  PanelParts::Label(screen, "AdVideoBadgeLabel", {0.0f, 1.0f}, {110.0f, -70.0f}, {140.0f, 72.0f}, 44.0f,
                    UiPalette::kInk, HorizontalAlign::Center, true)
      .SetText("Ad");
  platform::ui::Button& close = PanelParts::CloseButton(screen, "AdVideoClose");

  // Counted down from the frame: its centre is at 90, half its height is 620, so its lower edge is
  // at -530 and the bar's centre at -600. The countdown follows at -690 and the hint at -770, and
  // all of them move along if the frame's height changes.
  const float barY = 90.0f - kAdVideoFrame.y / 2.0f - 70.0f;
  PanelParts::Plate(screen, "AdVideoTrough", {0.5f, 0.5f}, {0.0f, barY}, {900.0f, 36.0f}, kAdVideoTrough,
                    18.0f);
  // Same place and size as the trough, so the unfilled part of the bar uncovers the trough behind
  // it.
  Image& bar = PanelParts::Plate(screen, "AdVideoBar", {0.5f, 0.5f}, {0.0f, barY}, {900.0f, 36.0f},
                                 UiPalette::kGold, 18.0f);
  bar.SetType(Image::Type::Filled);
  bar.SetFillMethod(Image::FillMethod::Horizontal);
  bar.SetFillOrigin(Image::FillOrigin::Left);
  platform::ui::Text& countdown =
      PanelParts::Label(screen, "AdVideoCountdown", {0.5f, 0.5f}, {0.0f, barY - 90.0f}, {900.0f, 80.0f},
                        60.0f, UiPalette::kLight, HorizontalAlign::Center, true);
  platform::ui::Text& hint =
      PanelParts::Label(screen, "AdVideoHint", {0.5f, 0.5f}, {0.0f, barY - 170.0f}, {900.0f, 60.0f}, 42.0f,
                        kAdVideoHint, HorizontalAlign::Center, false);

  // The handles are filled in only after the component is added. Refresh checks each one before
  // use, so an update that comes with any of them empty does no harm.
  AdVideoScreen& video = canvas.AddComponent<AdVideoScreen>();
  video._screen = screen;
  video._countdown = countdown;
  video._hint = hint;
  video._bar = bar;
  video._sun = sun;
  // The network is looked up at the moment of the tap, not captured, so the button keeps working
  // if the current network is replaced and does nothing when there is none.
  video._onClose = close.onClick.Subscribe([] {
    if (LocalAdNetwork* network = LocalAdNetwork::Current()) network->CloseVideo();
  });
  // Hidden until Refresh finds a video showing. Only the child is switched off; switching off the
  // canvas would stop Update, and the screen could not come back by itself.
  screen.SetActive(false);
  return video;
}

// Tells the state of the last Refresh, so it can trail the network by up to a frame.
bool AdVideoScreen::IsShowing() const {
  const platform::GameObject* screen = _screen.Get();
  return screen && screen->activeSelf();
}

void AdVideoScreen::Update() {
  Refresh();
}

void AdVideoScreen::Refresh() {
  platform::GameObject* screen = _screen.Get();
  if (!screen) return;
  const LocalAdNetwork* network = LocalAdNetwork::Current();
  const bool showing = network && network->Showing();
  // The switch is made only on a change, not on every frame.
  if (screen->activeSelf() != showing) screen->SetActive(showing);
  if (!showing) return;
  const LocalAdNetwork::Video& video = *network->Showing();
  // Rounded up, so 4.2 seconds left reads as 5 and the count reaches 0 only at the end. The small
  // subtraction absorbs floating-point residue: 3.0000001 reads as 3, not 4.
  const int secondsLeft = static_cast<int>(std::ceil(video.secondsLeft - 1e-6));
  std::string countdown;
  std::string hint;
  if (video.rewarded) {
    countdown = video.finished ? "Reward earned!" : "Reward in " + std::to_string(secondsLeft) + " s";
    hint = video.finished ? "Close the video to collect it" : "Close it now and the reward is lost";
  } else {
    // Without a reward there is nothing to lose or collect, so the hint stays empty and clears
    // what a rewarded video wrote there before.
    countdown = video.finished ? "Thanks for watching" : "Ad ends in " + std::to_string(secondsLeft) + " s";
  }
  if (platform::ui::Text* text = _countdown.Get()) text->SetText(countdown);
  if (platform::ui::Text* text = _hint.Get()) text->SetText(hint);
  // The share already played: 5 seconds left of 20 fill 0.75 of the bar. A video of no length
  // counts as fully played, which also avoids dividing by zero.
  if (platform::ui::Image* bar = _bar.Get())
    bar->SetFillAmount(video.seconds > 0.0 ? static_cast<float>(1.0 - video.secondsLeft / video.seconds)
                                           : 1.0f);
  // The sun bobs while the video plays, so the screen reads as moving pictures.
  if (platform::ui::Image* sun = _sun.Get()) {
    // Driven by the video's own elapsed time, so the sun stands still whenever the countdown does.
    // It moves at most 24 up or down, one full swing taking about 2.6 seconds.
    const float phase = static_cast<float>(video.seconds - video.secondsLeft);
    sun->rectTransform().SetAnchoredPosition(
        {kAdVideoSunHome.x, kAdVideoSunHome.y + 24.0f * std::sin(phase * 2.4f)});
  }
}

}  // namespace brickvale
