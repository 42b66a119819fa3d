/*
 * Creates the whole interface in code: the HUD canvas, the panels canvas with its curtain, then
 * the panels, message screens and loading cover. Build fixes the order, since later builders are
 * given the GUIManager and the Curtain that the first two steps return. The helpers at the top
 * make plates, discs, icons and labels that ignore taps, and a part that needs taps turns them on
 * itself or is made as a button. Objects are joined by filling the components' handles here,
 * except for the promote meter, which is found by name. The HUD and the curtain share the code
 * that places their money labels, because those must coincide.
 */
#include "ui/hud/InterfaceBuilder.h"

#include <utility>

#include "foundation/DontDestroyOnLoad.h"
#include "foundation/HudFootprint.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "ui/ads/AdVideoScreen.h"
#include "ui/building/BuildingPanelBuilder.h"
#include "ui/city/CityPanelBuilder.h"
#include "ui/goals/ProgressionPanelsBuilder.h"
#include "ui/hud/AnimationsManager.h"
#include "ui/hud/Curtain.h"
#include "ui/hud/GUIManager.h"
#include "ui/hud/NotificableObject.h"
#include "ui/hud/PromoteButtonExtendArea.h"
#include "ui/hud/PromoteButtonReminder.h"
#include "ui/loading/LoadingImage.h"
#include "ui/loading/LoadingUI.h"
#include "ui/messages/MessageBox.h"
#include "ui/messages/MessageSystem.h"
#include "ui/messages/MessageUI.h"
#include "ui/messages/NotificationsUI.h"
#include "ui/messages/ReminderToast.h"
#include "ui/messages/SaveTroubleNotice.h"
#include "ui/panels/SmallPanel.h"
#include "ui/panels/UISelectableEx.h"
#include "ui/panels/UiMetrics.h"
#include "ui/panels/UiPalette.h"
#include "ui/research/ResearchPanelBuilder.h"
#include "ui/tutorial/HandAnimation.h"
#include "ui/tutorial/HandArt.h"
#include "ui/tutorial/TutorialButton.h"
#include "ui/tutorial/TutorialInfoPanel.h"

namespace brickvale {
namespace {

using platform::Vector2;
using platform::ui::HorizontalAlign;
using platform::ui::Image;
using platform::ui::ShapeKind;
using platform::ui::Text;
using platform::ui::UiBuilder;

// A plate for show only: it takes no taps. A radius of half the height gives round ends, as with
// the gold plate, 96 high with a radius of 48.
Image& RoundedPlate(platform::GameObject& parent, std::string name, Vector2 anchor, Vector2 offset,
                    Vector2 size, platform::Color color, float radius) {
  Image& plate = UiBuilder::CreateImage(parent, std::move(name), anchor, offset, size, color);
  plate.SetShape(ShapeKind::RoundedRect, radius);
  plate.SetType(Image::Type::Sliced);
  plate.SetRaycastTarget(false);
  return plate;
}

// A filled circle that takes no taps. Callers change what they need afterwards: the promote face
// turns taps back on, and the meter and the spinner swap the sliced type for a filled one.
Image& Disc(platform::GameObject& parent, std::string name, Vector2 anchor, Vector2 offset, float diameter,
            platform::Color color) {
  Image& disc = UiBuilder::CreateImage(parent, std::move(name), anchor, offset, {diameter, diameter}, color);
  disc.SetShape(ShapeKind::Circle, diameter / 2.0f);
  disc.SetType(Image::Type::Sliced);
  disc.SetRaycastTarget(false);
  return disc;
}

// An icon of the icon sheet drawn as a centred glyph, so any `<sprite=N>` can sit on a button.
Text& Icon(platform::GameObject& parent, std::string name, int sprite, float size) {
  // The font is four fifths of the asked size, so the glyph keeps some air around it: 150 gives a
  // font of 120.
  Text& icon =
      InterfaceBuilder::CreateLabel(parent, std::move(name), {0.5f, 0.5f}, {0.0f, 0.0f}, {size, size},
                                    size * 0.8f, UiPalette::kLight, HorizontalAlign::Center, false);
  // This replaces the placement just given with the parent's whole area, leaving `size` to decide
  // only the font. A caller that wants the icon off centre places it again, as the promote button
  // does.
  icon.rectTransform().Stretch();
  icon.SetText("<sprite=" + std::to_string(sprite) + ">");
  return icon;
}

// A round button on a soft shadow: a press darkens it.
platform::ui::Button& RoundButton(platform::GameObject& parent, std::string name, Vector2 anchor,
                                  Vector2 offset, float diameter, platform::Color color) {
  // The shadow comes first for two reasons: it has to lie under the button, and its name is built
  // from `name`, which the next statement moves away.
  Disc(parent, name + "Shadow", anchor, offset + Vector2{0.0f, -6.0f}, diameter, UiPalette::kShadow);
  platform::ui::Button& button =
      UiBuilder::CreateButton(parent, std::move(name), anchor, offset, {diameter, diameter}, color);
  auto* face = button.gameObject().GetComponent<Image>();
  face->SetShape(ShapeKind::Circle, diameter / 2.0f);
  face->SetType(Image::Type::Sliced);
  return button;
}

// Where the top bar sits: across the top, clear of the notch. The curtain repeats the placement, so
// its money labels cover the HUD's exactly and the figures seem to stay bright above the dimming.
void PlaceTopBar(platform::ui::RectTransform& rect) {
  // Anchored to both top corners, the bar follows the width of its parent, and the size delta is
  // what is added to that width: with a margin of 20, a parent 1000 wide gives a bar of 960. The
  // pivot on the top edge lets the negative y below push the whole bar down by the safe distance.
  rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  rect.SetSizeDelta({-2 * UiMetrics::kScreenMargin, UiMetrics::kHudTopBarHeight});
  rect.SetAnchoredPosition({0.0f, -UiMetrics::kHudSafeTop});
}

struct MoneyLabels {
  Text& money;
  Text& income;
};

// Both money displays come from here and differ only in their object names, so a change to a size,
// font or offset moves the HUD's labels and the curtain's copy together. The left offsets keep
// clear of the flag, whose rim ends at 22 + 128 = 150.
MoneyLabels CreateMoneyLabels(platform::GameObject& bar, const char* moneyName, const char* incomeName) {
  Text& money = InterfaceBuilder::CreateLabel(bar, moneyName, {0.0f, 1.0f}, {176.0f, -18.0f}, {520.0f, 84.0f},
                                              68.0f, UiPalette::kLight, HorizontalAlign::Left, true);
  Text& income =
      InterfaceBuilder::CreateLabel(bar, incomeName, {0.0f, 0.0f}, {178.0f, 20.0f}, {520.0f, 54.0f}, 40.0f,
                                    UiPalette::kGold, HorizontalAlign::Left, false);
  return {money, income};
}

void BuildTopBar(platform::GameObject& canvas, GUIManager& gui) {
  // One plate across the top holds what the player reads most: the flag, the money and its rate.
  Image& bar = RoundedPlate(canvas, "TopBar", {0.5f, 1.0f}, {0.0f, 0.0f},
                            {100.0f, UiMetrics::kHudTopBarHeight}, UiPalette::kPlate, 40.0f);
  // The size and offset given at creation are only placeholders; this sets the real ones.
  PlaceTopBar(bar.rectTransform());

  // Rim and flag share a centre: 22 + 64 and 30 + 56 are both 86. That leaves an even 8 pixels of
  // rim around the 112 wide flag.
  Disc(bar.gameObject(), "FlagRim", {0.0f, 0.5f}, {22.0f, 0.0f}, 128.0f, UiPalette::kCream);
  Image& flag = UiBuilder::CreateImage(bar.gameObject(), "CityFlag", {0.0f, 0.5f}, {30.0f, 0.0f},
                                       {112.0f, 112.0f}, platform::Color{1.0f, 1.0f, 1.0f, 1.0f});
  // City flags need not be square; they are fitted into the box rather than stretched to it.
  flag.SetPreserveAspect(true);
  flag.SetRaycastTarget(false);
  gui.cityFlagImage = flag;

  const MoneyLabels labels = CreateMoneyLabels(bar.gameObject(), "MoneyText", "EarningsPerSecText");
  gui.moneyText = labels.money;
  gui.earningsPerSecText = labels.income;

  // Anchored to the right end of the bar, so the gold stays at that edge on a wider screen while
  // the money stays at the left.
  Image& goldPlate = RoundedPlate(bar.gameObject(), "GoldPlate", {1.0f, 0.5f}, {-24.0f, 0.0f},
                                  {250.0f, 96.0f}, UiPalette::kCream, 48.0f);
  Text& gold =
      InterfaceBuilder::CreateLabel(goldPlate.gameObject(), "GoldText", {0.5f, 0.5f}, {0.0f, 0.0f},
                                    {230.0f, 80.0f}, 52.0f, UiPalette::kInk, HorizontalAlign::Center, true);
  gui.goldText = gold;
}

void BuildSideButtons(platform::GameObject& canvas, GUIManager& gui) {
  // Citizens under the bar on the left: how many live in the city now.
  Image& people =
      RoundedPlate(canvas, "PeoplePlate", {0.0f, 1.0f},
                   {UiMetrics::kScreenMargin, -UiMetrics::kHudSafeTop - UiMetrics::kHudTopBarHeight - 20.0f},
                   {HudFootprint::kPlateWidth, 88.0f}, UiPalette::kPlate, 44.0f);
  Text& count =
      InterfaceBuilder::CreateLabel(people.gameObject(), "PeopleCountText", {0.5f, 0.5f}, {0.0f, 0.0f},
                                    {280.0f, 76.0f}, 50.0f, UiPalette::kLight, HorizontalAlign::Center, true);
  gui.peopleCountText = count;

  // The parcels and the leaderboard on the right, thumb-sized.
  const float top = -UiMetrics::kHudSafeTop - UiMetrics::kHudTopBarHeight - 24.0f;
  constexpr float kButton = HudFootprint::kButtonSize;
  platform::ui::Button& parcels = RoundButton(canvas, "ParcelsButton", {1.0f, 1.0f},
                                              {-UiMetrics::kScreenMargin, top}, kButton, UiPalette::kCream);
  Icon(parcels.gameObject(), "ParcelsIcon", 18, kButton);
  // The badge goes on the button's own object, the one handed to ParcelsButton below, because
  // NotifyParcelsBadge looks for it there and not among the children.
  parcels.gameObject().AddComponent<NotificableObject>();
  gui.ParcelsButton = parcels.gameObject();

  // One button height and a gap of 28 below the parcels button. The shadow above takes 6 of that
  // gap.
  platform::ui::Button& leaderboards =
      RoundButton(canvas, "LeaderboardsButton", {1.0f, 1.0f},
                  {-UiMetrics::kScreenMargin, top - kButton - 28.0f}, kButton, UiPalette::kCream);
  Image& ranking =
      UiBuilder::CreateImage(leaderboards.gameObject(), "LeaderboardsIcon", {0.5f, 0.5f}, {0.0f, 0.0f},
                             {96.0f, 96.0f}, platform::Color{1.0f, 1.0f, 1.0f, 1.0f}, "Earnings");
  ranking.SetPreserveAspect(true);
  // The picture covers the middle of the button and must not catch the taps meant for it.
  ranking.SetRaycastTarget(false);
  gui._leaderboardsButton = leaderboards;
}

// The wider touch area a press leaves on for a moment, and the reminder's hands, one each side of
// the ring pointing at it.
void BuildPromoteCompanions(platform::GameObject& holder, Image& face) {
  constexpr float kExtendedArea = 400.0f;
  constexpr float kHand = 150.0f;
  constexpr float kHandGap = 16.0f;
  // Fully transparent, so it is never seen, yet its shape can still take touches. At 400 across it
  // reaches 78 beyond the 244 wide face on each side.
  Image& area =
      UiBuilder::CreateImage(face.gameObject(), "PromoteExtendArea", {0.5f, 0.5f}, {0.0f, 0.0f},
                             {kExtendedArea, kExtendedArea}, platform::Color{1.0f, 1.0f, 1.0f, 0.0f});
  area.SetShape(ShapeKind::Circle, kExtendedArea / 2.0f);
  area.SetType(Image::Type::Sliced);
  // Starts switched off; left on, it would take touches beside the button from the beginning.
  area.gameObject().SetActive(false);
  face.gameObject().AddComponent<PromoteButtonExtendArea>()._extendImage = area;

  auto& reminder = holder.AddComponent<PromoteButtonReminder>();
  // The fingertip of the right-pointing picture is its right edge, half-way up.
  for (const bool right : {false, true}) {
    // The first pass sets a hand 16 outside the left edge of the ring, the second one 16 outside
    // the right edge. Both use the same right-pointing picture, and the last argument tells the
    // right-hand one apart so that it faces the ring as well.
    HandAnimation& hand = HandArt::TapHand(holder, right ? "PromoteHand2" : "PromoteHand1",
                                           {right ? 1.0f : 0.0f, 0.5f}, {right ? kHandGap : -kHandGap, 0.0f},
                                           kHand, HandArt::kPointingRight, {1.0f, 0.5f}, right);
    reminder.hands.emplace_back(hand.gameObject());
  }
}

void BuildPromoteButton(platform::GameObject& canvas, GUIManager& gui) {
  // The big button at the bottom, under the thumb: a ring around it fills as the meter refills.
  constexpr float kRing = HudFootprint::kPromoteSize;
  constexpr float kFace = 244.0f;
  platform::ui::RectTransform& holder = UiBuilder::CreateRect(canvas, "PromotePanel");
  // Centred on the bottom edge; the parts inside are placed from the holder's centre, so they move
  // with it.
  holder.Place({0.5f, 0.0f}, {0.0f, HudFootprint::kPromoteBottom}, {kRing, kRing});
  // The parts are stacked from the back: shadow, trough, meter, face. Trough and meter are full
  // discs of one size, and the smaller face covers their middle, so only a ring of them remains in
  // sight. The trough's colour is the part of the ring not yet filled.
  Disc(holder.gameObject(), "PromoteShadow", {0.5f, 0.5f}, {0.0f, -8.0f}, kRing, UiPalette::kShadow);
  Disc(holder.gameObject(), "PromoteTrough", {0.5f, 0.5f}, {0.0f, 0.0f}, kRing, UiPalette::kOrangeDeep);
  // The name matters: no handle to the bar is set here, and GUIManager::Awake finds it only by
  // this name. Renaming it on one side alone leaves the meter still.
  Image& bar = Disc(holder.gameObject(), GUIManager::kGeneratedBarName, {0.5f, 0.5f}, {0.0f, 0.0f}, kRing,
                    UiPalette::kGold);
  // Replaces the sliced type Disc gave it, so that the fill amount cuts the disc like a clock face
  // starting at the top; 0.25 shows a quarter of the ring.
  bar.SetType(Image::Type::Filled);
  bar.SetFillMethod(Image::FillMethod::Radial360);
  bar.SetFillOrigin(Image::FillOrigin::Top);

  Image& face =
      Disc(holder.gameObject(), "PromoteButton", {0.5f, 0.5f}, {0.0f, 0.0f}, kFace, UiPalette::kCream);
  // Disc turns taps off, and without this the selectable would get no presses.
  face.SetRaycastTarget(true);
  // GUIManager::BindButtons looks for this component among the children of the promote panel and
  // ties press, hold and release to it.
  auto& selectable = face.gameObject().AddComponent<tessel::ui::UISelectableEx>();
  selectable.SetTargetGraphic(&face);
  // Raised 22 above the centre to leave room for the word under it; this undoes the stretch that
  // Icon applied.
  Icon(face.gameObject(), "PromoteIcon", 6, 150.0f)
      .rectTransform()
      .Place({0.5f, 0.5f}, {0.0f, 22.0f}, {150.0f, 150.0f});
  InterfaceBuilder::CreateLabel(face.gameObject(), "PromoteLabel", {0.5f, 0.0f}, {0.0f, 34.0f},
                                {220.0f, 48.0f}, 36.0f, UiPalette::kOrangeDeep, HorizontalAlign::Center, true)
      .SetText("PROMOTE");
  // The meter reads the bar: the GUIManager finds "generated_bar" under the promote object.
  gui._promotePanel = holder.gameObject();
  BuildPromoteCompanions(holder.gameObject(), face);
}

}  // namespace

// Labels are centred vertically, stay on one line and let taps pass to the button or plate
// beneath. A text that needs more lines has to turn wrapping on afterwards, as the loading text
// does.
Text& InterfaceBuilder::CreateLabel(platform::GameObject& parent, std::string name, Vector2 anchor,
                                    Vector2 offset, Vector2 size, float fontSize, platform::Color color,
                                    HorizontalAlign alignment, bool bold) {
  Text& label = UiBuilder::Create<Text>(parent, std::move(name));
  label.rectTransform().Place(anchor, offset, size);
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.SetAlignment(alignment);
  label.SetVerticalAlignment(platform::ui::VerticalAlign::Middle);
  label.SetBold(bold);
  label.SetWrap(false);
  label.SetRaycastTarget(false);
  return label;
}

// The HUD and the curtain come first because the builders after them need both. The scene argument
// is not used; the canvases are created on their own.
GUIManager& InterfaceBuilder::Build(platform::Scene&) {
  GUIManager& gui = BuildHud();
  Curtain& curtain = BuildPanelsLayer();
  ProgressionPanelsBuilder::Build(gui, curtain);
  // Root() climbs from the curtain to the panels canvas. The panels are therefore siblings added
  // after the curtain, which puts them above the dimming rather than under it.
  BuildingPanelBuilder::BuildBuildingPanel(curtain.gameObject().Root());
  ResearchPanelBuilder::BuildResearchPanel(curtain.gameObject().Root());
  ResearchPanelBuilder::BuildResearchButton(gui.gameObject());
  CityPanelBuilder::Build(curtain.gameObject().Root());
  // The info panel is built first, as an argument, because the button needs it; the two end up on
  // different canvases, the button on the HUD and the panel above the curtain.
  TutorialButton::Build(gui.gameObject(), TutorialInfoPanel::Build(curtain.gameObject().Root()));
  // Here too the inner call runs first: the small panel has to exist before the info panel can be
  // built on it.
  BuildingPanelBuilder::BuildSmallInfoPanel(BuildingPanelBuilder::BuildSmallPanel().gameObject());
  // From here on the screens take nothing from the HUD or the curtain.
  NotificationsUI::Build();
  MessageUI::Build();
  tessel::MessageBox::Build();
  MessageSystem::Build();
  ReminderToast::Build();
  AdVideoScreen::Build();
  SaveTroubleNotice::Build();
  BuildLoadingOverlay();
  return gui;
}

GUIManager& InterfaceBuilder::BuildHud() {
  platform::ui::Canvas& canvas = UiBuilder::CreateCanvas("HudCanvas", kHudOrder);
  platform::GameObject& root = canvas.gameObject();
  root.AddComponent<DontDestroyOnLoad>();
  root.AddComponent<AnimationsManager>();
  auto& gui = root.AddComponent<GUIManager>();
  // These three fill the handles of the GUIManager. They have to be done before its Start, which
  // reads the leaderboards button and the promote panel once to bind them; a handle set later
  // would stay without a handler.
  BuildTopBar(root, gui);
  BuildSideButtons(root, gui);
  BuildPromoteButton(root, gui);
  return gui;
}

Curtain& InterfaceBuilder::BuildPanelsLayer() {
  platform::ui::Canvas& canvas = UiBuilder::CreateCanvas(kPanelsCanvasName, kPanelsOrder);
  platform::GameObject& root = canvas.gameObject();
  root.AddComponent<DontDestroyOnLoad>();

  platform::ui::RectTransform& layer = UiBuilder::CreateRect(root, "Curtain");
  layer.Stretch();
  // One group over the whole layer, so a single alpha fades the dimming, the money labels and the
  // spinner together.
  auto& group = layer.gameObject().AddComponent<platform::ui::CanvasGroup>();
  Image& dim = UiBuilder::CreateImage(layer.gameObject(), "CurtainImage", {0.5f, 0.5f}, {0.0f, 0.0f},
                                      {100.0f, 100.0f}, UiPalette::kDim);
  dim.rectTransform().Stretch();
  // Taps go through to the city (where they close the panel) unless someone asks for the tap.
  dim.SetRaycastTarget(false);
  // The button sits on the dimming image itself, so switching that image's raycast target, as
  // Curtain does, is what turns its taps on and off.
  auto& button = dim.gameObject().AddComponent<platform::ui::Button>();
  // The button fills the screen, and a press tint would make the whole dimming flicker.
  button.SetTransition(platform::ui::Selectable::Transition::None);

  // The money while the city is dimmed, exactly over the HUD's own labels.
  platform::ui::RectTransform& bar = UiBuilder::CreateRect(layer.gameObject(), "CurtainTopBar");
  // The layer is stretched over its canvas, so the same placement as on the HUD canvas lands on
  // the same spot.
  PlaceTopBar(bar);
  const MoneyLabels labels = CreateMoneyLabels(bar.gameObject(), "CurtainMoney", "CurtainMoneySec");

  platform::ui::RectTransform& loading = UiBuilder::CreateRect(layer.gameObject(), "CurtainLoading");
  loading.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {160.0f, 160.0f});
  Image& ring = Disc(loading.gameObject(), "Spinner", {0.5f, 0.5f}, {0.0f, 0.0f}, 160.0f, UiPalette::kGold);
  ring.SetType(Image::Type::Filled);
  ring.SetFillMethod(Image::FillMethod::Radial360);
  // Three quarters of the disc, 270 degrees, are drawn; a full one would look the same at every
  // angle and its turning could not be seen.
  ring.SetFillAmount(0.75f);
  auto& spinner = loading.gameObject().AddComponent<LoadingImage>();
  spinner.SpinnerImage = ring.gameObject();
  spinner.stepInterval = 1.0f;

  auto& curtain = layer.gameObject().AddComponent<Curtain>();
  // Curtain's OnEnable uses these handles to hide the image, clear the alpha and subscribe to the
  // button. They must be set before it runs, since a handle that is still empty there is skipped
  // without a word.
  curtain._curtain = dim;
  curtain._canvasGroup = group;
  curtain._loading = loading.gameObject();
  curtain._text = labels.money;
  curtain._moneysec = labels.income;
  curtain._button = button;
  return curtain;
}

LoadingUI& InterfaceBuilder::BuildLoadingOverlay() {
  platform::ui::Canvas& canvas = UiBuilder::CreateCanvas("LoadingCanvas", kLoadingOrder);
  platform::GameObject& root = canvas.gameObject();
  root.AddComponent<DontDestroyOnLoad>();
  // Picture and text give up their taps below; the cover is not told to, as it stands between the
  // player and the game.
  Image& cover = UiBuilder::CreateImage(root, "LoadingCurtain", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f},
                                        UiPalette::kSand);
  cover.rectTransform().Stretch();
  // The picture spans 50 to 310 above the centre and the text box 30 above to 190 below it, which
  // leaves 20 between them.
  Image& picture = UiBuilder::CreateImage(root, "LoadingImage", {0.5f, 0.5f}, {0.0f, 180.0f},
                                          {260.0f, 260.0f}, UiPalette::kLight);
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);
  Text& text = CreateLabel(root, "LoadingText", {0.5f, 0.5f}, {0.0f, -80.0f}, {960.0f, 220.0f}, 64.0f,
                           UiPalette::kInk, HorizontalAlign::Center, true);
  // CreateLabel turns wrapping off, but a tip can be longer than one line of 960.
  text.SetWrap(true);
  auto& overlay = root.AddComponent<LoadingUI>();
  overlay._curtain = cover;
  overlay._text = text;
  overlay._image = picture;
  overlay._curtainVisible = UiPalette::kSand;
  // The same sand colour with alpha 0, so going from one to the other changes only the opacity; a
  // transparent black would darken the cover on the way.
  overlay._curtainNotVisible =
      platform::Color{UiPalette::kSand.r, UiPalette::kSand.g, UiPalette::kSand.b, 0.0f};
  return overlay;
}

}  // namespace brickvale
