/*
 * Creates the objects of three cards and hands them to the component that drives each: the
 * building panel, the small pop-up and the help pop-up. Each function places its parts from the
 * top edge down, with any button or closing text placed from the bottom edge, and stores the parts
 * that change later in the component's handles. What is stored nowhere, such as plates and bands,
 * stays as built. The building panel goes on the layer it is given; the small pop-up makes its own
 * canvas, and the help pop-up is added to the object passed in.
 */
#include "ui/building/BuildingPanelBuilder.h"

#include "foundation/DontDestroyOnLoad.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "ui/building/BuildingPanel.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/SmallInfoPanel.h"
#include "ui/panels/SmallPanel.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

using platform::Vector2;
using platform::ui::HorizontalAlign;
using platform::ui::Image;
using platform::ui::UiBuilder;

// Offsets below count from the card's top or bottom edge, so a change of this height shifts the
// gap between the city plate, which ends 816 down, and the buy button, whose top is 260 up: 1160 -
// 816 - 260 leaves 84.
constexpr Vector2 kCardSize{920.0f, 1160.0f};
// As wide as the two city texts above the bar, so text and bar share their left and right edges
// inside the 820 wide plate.
constexpr float kBarWidth = 760.0f;

// The bar of the city's use of a capacity: a dark trough and a gold fill from the left.
Image& UseBar(platform::GameObject& card, float y) {
  // The corner radius of 22 is half the height of 44, which makes the ends round. The fill repeats
  // place, size and radius exactly, so at full it covers the trough.
  PanelParts::Plate(card, "BuildingPanelUseTrough", {0.5f, 1.0f}, {0.0f, y}, {kBarWidth, 44.0f},
                    UiPalette::kPlate, 22.0f);
  Image& fill = PanelParts::Plate(card, "BuildingPanelUse", {0.5f, 1.0f}, {0.0f, y}, {kBarWidth, 44.0f},
                                  UiPalette::kGold, 22.0f);
  // Filled draws just a part of the image, counted from the left by the fill amount: 0.25 would
  // show 190 of the 760. It starts at 0 so that no gold shows before the panel sets a real share.
  fill.SetType(Image::Type::Filled);
  fill.SetFillMethod(Image::FillMethod::Horizontal);
  fill.SetFillOrigin(Image::FillOrigin::Left);
  fill.SetFillAmount(0.0f);
  return fill;
}

}  // namespace

// Returns the panel with its handles set but its texts still to be filled in; the picture name and
// the zero fill are only starting values.
BuildingPanel& BuildingPanelBuilder::BuildBuildingPanel(platform::GameObject& panelsLayer) {
  // Filled in by CreatePanel; every part below hangs on this card, not on the layer.
  platform::GameObject* card = nullptr;
  auto& panel =
      PanelParts::CreatePanel<BuildingPanel>(panelsLayer, "BuildingPanel", kCardSize, {0.0f, -80.0f}, card);

  // The header: the kind's picture on an orange band, its name under it.
  PanelParts::Plate(*card, "BuildingPanelBand", {0.5f, 1.0f}, {0.0f, 0.0f}, {kCardSize.x, 300.0f},
                    UiPalette::kOrange, 56.0f);
  // Rim and picture share a centre in the middle of the 300 high band: 36 + 228 / 2 and 60 + 180 /
  // 2 are both 150. The radius of 114 is half the rim's size, which makes it a circle. Change one
  // size and its offset has to follow.
  PanelParts::Plate(*card, "BuildingPanelPictureRim", {0.5f, 1.0f}, {0.0f, -36.0f}, {228.0f, 228.0f},
                    UiPalette::kCream, 114.0f);
  panel._picture =
      PanelParts::Picture(*card, "BuildingPanelPicture", {0.5f, 1.0f}, {0.0f, -60.0f}, 180.0f, "House");
  panel._header = PanelParts::Label(*card, "BuildingPanelHeader", {0.5f, 1.0f}, {0.0f, -320.0f},
                                    {820.0f, 96.0f}, 76.0f, UiPalette::kInk, HorizontalAlign::Center, true);
  panel._closeButton = PanelParts::CloseButton(*card, "BuildingPanelClose");

  // What this building adds.
  panel._title = PanelParts::Label(*card, "BuildingPanelTitle", {0.5f, 1.0f}, {0.0f, -430.0f},
                                   {820.0f, 60.0f}, 46.0f, UiPalette::kInk, HorizontalAlign::Center, false);
  panel._benefit = PanelParts::Label(*card, "BuildingPanelBenefit", {0.5f, 1.0f}, {0.0f, -495.0f},
                                     {820.0f, 96.0f}, 76.0f, UiPalette::kInk, HorizontalAlign::Center, true);

  // How full the city is of this kind.
  PanelParts::Plate(*card, "BuildingPanelCityPlate", {0.5f, 1.0f}, {0.0f, -620.0f}, {820.0f, 196.0f},
                    UiPalette::kSand, 40.0f);
  // The caption and the use figure take the same rectangle, one aligned left and the other right,
  // to read as one row. Nothing keeps them apart, so their lengths together have to stay within
  // 760.
  panel._city = PanelParts::Label(*card, "BuildingPanelCity", {0.5f, 1.0f}, {0.0f, -640.0f}, {760.0f, 56.0f},
                                  42.0f, UiPalette::kInk, HorizontalAlign::Left, false);
  panel._cityUtilization =
      PanelParts::Label(*card, "BuildingPanelCityUse", {0.5f, 1.0f}, {0.0f, -640.0f}, {760.0f, 56.0f}, 48.0f,
                        UiPalette::kInk, HorizontalAlign::Right, true);
  panel._utilization = UseBar(*card, -740.0f);

  // The buy button, or the bought mark in its place.
  platform::ui::Text* buyLabel = nullptr;
  platform::ui::Button& buy = PanelParts::PillButton(*card, "BuildingPanelBuy", {0.5f, 0.0f}, {0.0f, 70.0f},
                                                     {600.0f, 190.0f}, UiPalette::kGreen, 56.0f, &buyLabel);
  // The button does not tint itself on a press or when disabled; its image is handed to the panel
  // below as _buttonImage.
  buy.SetTransition(platform::ui::Selectable::Transition::None);
  // The parent is taken rather than the button itself, so switching it off hides everything
  // PillButton put around the button as well.
  panel._button = *buy.gameObject().Parent();
  panel._buttonImage = *buy.gameObject().GetComponent<Image>();
  panel._buy = *buyLabel;
  panel._check = PanelParts::Picture(*card, "BuildingPanelCheck", {0.5f, 0.0f}, {0.0f, 80.0f}, 200.0f, "Done")
                     .gameObject();
  // The mark overlaps the buy button, so it starts hidden and only one of the two is on view.
  panel._check->SetActive(false);
  return panel;
}

SmallPanel& BuildingPanelBuilder::BuildSmallPanel() {
  platform::ui::Canvas& canvas = UiBuilder::CreateCanvas("PopUpCanvas", kPopUpOrder);
  platform::GameObject& root = canvas.gameObject();
  root.AddComponent<DontDestroyOnLoad>();

  // The curtain takes the taps around the pop-up and closes it.
  Image& curtain = UiBuilder::CreateImage(root, "SmallPanelCurtain", {0.5f, 0.5f}, {0.0f, 0.0f},
                                          {100.0f, 100.0f}, UiPalette::kDim);
  // Stretching replaces the 100 by 100 size given above, so the curtain covers the whole canvas
  // whatever the screen.
  curtain.rectTransform().Stretch();
  curtain.gameObject().AddComponent<platform::ui::Button>().SetTransition(
      platform::ui::Selectable::Transition::None);

  constexpr Vector2 kSize{820.0f, 900.0f};
  platform::ui::RectTransform& holder = UiBuilder::CreateRect(root, "SmallPanelHolder");
  holder.Place({0.5f, 0.5f}, {0.0f, 0.0f}, kSize);
  platform::GameObject& face = PanelParts::CreateCard(holder.gameObject(), "SmallPanel", kSize, {0.0f, 0.0f});
  platform::GameObject& body = *face.Parent();

  // The component sits on the canvas root while the card and the curtain are objects below it, so
  // switching those off leaves the component's own object active.
  auto& small = root.AddComponent<SmallPanel>();
  small._curtain = curtain;
  small._panel = body;
  PanelParts::Plate(face, "SmallPanelBand", {0.5f, 1.0f}, {0.0f, 0.0f}, {kSize.x, 150.0f}, UiPalette::kOrange,
                    56.0f);
  // Clear of the close button in the corner; a longer title ("Unlocking time") shrinks to fit.
  small._title = PanelParts::Label(face, "SmallPanelTitle", {0.5f, 1.0f}, {0.0f, -28.0f}, {460.0f, 96.0f},
                                   72.0f, UiPalette::kLight, HorizontalAlign::Center, true);
  // At 460 wide and centred, the title leaves 180 free on each side of the 820 wide card.
  small._title->SetAutoSize(true, 44.0f, 72.0f);
  small._closeButton = PanelParts::CloseButton(face, "SmallPanelClose");
  small._topText = PanelParts::Label(face, "SmallPanelTop", {0.5f, 1.0f}, {0.0f, -170.0f}, {740.0f, 60.0f},
                                     44.0f, UiPalette::kInk, HorizontalAlign::Center, false, true);
  small._image = PanelParts::Picture(face, "SmallPanelImage", {0.5f, 1.0f}, {0.0f, -235.0f}, 220.0f, "Money");
  small._bottomText =
      PanelParts::Label(face, "SmallPanelBottom", {0.5f, 1.0f}, {0.0f, -480.0f}, {740.0f, 120.0f}, 56.0f,
                        UiPalette::kInk, HorizontalAlign::Center, true, true);
  // PillButton reports its label through this pointer; the pop-up keeps it apart from the button
  // to change the wording.
  platform::ui::Text* label = nullptr;
  small._button = PanelParts::PillButton(face, "SmallPanelButton", {0.5f, 0.0f}, {0.0f, 60.0f},
                                         {560.0f, 170.0f}, UiPalette::kGreen, 52.0f, &label);
  small._buttonText = *label;
  return small;
}

// Adds its parts and its component to the object passed in and makes no canvas, so that object has
// to exist first and lie under a canvas.
SmallInfoPanel& BuildingPanelBuilder::BuildSmallInfoPanel(platform::GameObject& popUps) {
  platform::ui::Button& around = UiBuilder::CreateButton(popUps, "SmallInfoPanelCurtain", {0.5f, 0.5f},
                                                         {0.0f, 0.0f}, {100.0f, 100.0f}, UiPalette::kDim);
  around.gameObject().GetComponent<platform::ui::RectTransform>()->Stretch();
  around.SetTransition(platform::ui::Selectable::Transition::None);

  constexpr Vector2 kSize{820.0f, 560.0f};
  platform::ui::RectTransform& holder = UiBuilder::CreateRect(popUps, "SmallInfoPanelHolder");
  holder.Place({0.5f, 0.5f}, {0.0f, 0.0f}, kSize);
  platform::GameObject& face =
      PanelParts::CreateCard(holder.gameObject(), "SmallInfoPanel", kSize, {0.0f, 0.0f});
  PanelParts::Plate(face, "SmallInfoPanelBand", {0.5f, 1.0f}, {0.0f, 0.0f}, {kSize.x, 120.0f},
                    UiPalette::kOrange, 56.0f);
  // The icon sits midway in the 120 high band: 12 above it, 96 of icon, 12 below.
  PanelParts::Picture(face, "SmallInfoPanelIcon", {0.5f, 1.0f}, {0.0f, -12.0f}, 96.0f, "InfoWhite");

  auto& info = popUps.AddComponent<SmallInfoPanel>();
  info.infoPanel = *face.Parent();
  info._curtain = around;
  info._closeButton = PanelParts::CloseButton(face, "SmallInfoPanelClose");
  // Placed from the bottom edge: 40 + 380 reaches 420 of the card's 560, and the band ends at 440,
  // so 20 stay free between them.
  info.text = PanelParts::Label(face, "SmallInfoPanelText", {0.5f, 0.0f}, {0.0f, 40.0f}, {740.0f, 380.0f},
                                46.0f, UiPalette::kInk, HorizontalAlign::Center, false, true);
  // The offline earnings' help runs to seven lines, longer with long times: it shrinks to stay inside.
  info.text->SetAutoSize(true, 30.0f, 46.0f);
  return info;
}

}  // namespace brickvale
