/*
 * Creates the widgets of the parcels, parcel info, prestige and mission panels in code and wires
 * them into the panel components. Each panel starts from Frame, which gives an active holder for
 * the component and an inactive body for everything visible; the builder then fills the body and
 * stores its widgets in the component's fields. The small helpers at the top set the shared look.
 * Build makes the panels first and the HUD buttons last, because the mission and prestige buttons
 * need the panels they open.
 */
#include "ui/goals/ProgressionPanelsBuilder.h"

#include <string>
#include <utility>

#include "foundation/HudFootprint.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "ui/goals/MissionIcon.h"
#include "ui/goals/MissionPanel.h"
#include "ui/goals/ParcelElement.h"
#include "ui/goals/ParcelIcon.h"
#include "ui/goals/ParcelInfoPanel.h"
#include "ui/goals/ParcelsPanel.h"
#include "ui/goals/PrestidgePanel.h"
#include "ui/hud/Curtain.h"
#include "ui/hud/GUIManager.h"
#include "ui/hud/HudIconArt.h"
#include "ui/hud/InterfaceBuilder.h"
#include "ui/hud/NotificableObject.h"
#include "ui/panels/PanelCloseButton.h"
#include "ui/panels/PanelOpenButton.h"
#include "ui/panels/UiMetrics.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

using platform::GameObject;
using platform::Vector2;
using platform::ui::Button;
using platform::ui::HorizontalAlign;
using platform::ui::Image;
using platform::ui::ShapeKind;
using platform::ui::Text;
using platform::ui::UiBuilder;

// Where the HUD's right-hand column of round buttons starts, as the HUD's builder lays it out.
constexpr float kColumnTop = -HudFootprint::kTopBarBottom - 24.0f;
constexpr float kRoundButton = HudFootprint::kButtonSize;
// One button plus a gap of 28, so entry n of the column starts n steps below kColumnTop.
constexpr float kColumnStep = kRoundButton + 28.0f;
constexpr int kSlots = 4;

constexpr platform::Color kCell{0.96f, 0.89f, 0.76f, 1.0f};
constexpr platform::Color kFaded{0.30f, 0.19f, 0.12f, 0.45f};
constexpr platform::Color kTrough{0.30f, 0.19f, 0.12f, 0.18f};
// Laid over the yellow and green button pictures of the slots: deep enough that the gold diamond of a
// price stands out on the yellow one.
constexpr platform::Color kSlotButtonTint{1.0f, 0.80f, 0.60f, 1.0f};

// A decorative rounded area. It is no raycast target, so it never takes a touch meant for
// something else. A radius of half the height gives fully round ends, as with 64 and 32 for the
// mission bar.
Image& Plate(GameObject& parent, std::string name, Vector2 anchor, Vector2 offset, Vector2 size,
             platform::Color color, float radius) {
  Image& plate = UiBuilder::CreateImage(parent, std::move(name), anchor, offset, size, color);
  plate.SetShape(ShapeKind::RoundedRect, radius);
  plate.SetType(Image::Type::Sliced);
  plate.SetRaycastTarget(false);
  return plate;
}

Text& Label(GameObject& parent, std::string name, Vector2 anchor, Vector2 offset, Vector2 size,
            float fontSize, platform::Color color, bool bold) {
  return InterfaceBuilder::CreateLabel(parent, std::move(name), anchor, offset, size, fontSize, color,
                                       HorizontalAlign::Center, bold);
}

// A Label that may break into several lines, for texts whose length is not fixed; a plain Label
// keeps to its one-line setting.
Text& Paragraph(GameObject& parent, std::string name, Vector2 anchor, Vector2 offset, Vector2 size,
                float fontSize, platform::Color color, bool bold) {
  Text& text = Label(parent, std::move(name), anchor, offset, size, fontSize, color, bold);
  text.SetWrap(true);
  return text;
}

// Refers to two components that live in the UI hierarchy under the parent; it owns neither, so
// copying it is harmless and dropping it destroys nothing.
struct LabelledButton {
  Button& button;
  Text& text;
};

// A rounded button with a centred label across it.
LabelledButton ActionButton(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 offset,
                            Vector2 size, platform::Color color, float fontSize) {
  Button& button = UiBuilder::CreateButton(parent, name, anchor, offset, size, color);
  // The face is the Image that CreateButton puts on the button's own object. Its corner radius
  // follows the height: a button 170 high gets 59.5, one 76 high gets 26.6, so small and large
  // buttons look alike.
  Image* face = button.gameObject().GetComponent<Image>();
  face->SetShape(ShapeKind::RoundedRect, size.y * 0.35f);
  face->SetType(Image::Type::Sliced);
  Text& text =
      Paragraph(button.gameObject(), name + "Text", {0.5f, 0.5f}, {}, size, fontSize, UiPalette::kInk, true);
  // Replaces the fixed size given above: the label now follows the button's rectangle, 16 in from
  // the sides and 8 from top and bottom. A caller that needs other margins can stretch it again,
  // as the mission button does.
  text.rectTransform().Stretch({16.0f, 8.0f}, {16.0f, 8.0f});
  return {button, text};
}

// A round button with one icon of the icon sheet on it.
Button& RoundIconButton(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 offset,
                        float diameter, platform::Color color, int sprite) {
  // The shadow is a sibling made before the button, so it lies beneath it, 6 units lower. Being
  // separate, it does not follow when the button alone is hidden. It takes no touches, so the
  // strip that shows below the button is not clickable.
  Image& shadow = UiBuilder::CreateImage(parent, name + "Shadow", anchor, offset + Vector2{0.0f, -6.0f},
                                         {diameter, diameter}, UiPalette::kShadow);
  shadow.SetShape(ShapeKind::Circle, diameter / 2.0f);
  shadow.SetType(Image::Type::Sliced);
  shadow.SetRaycastTarget(false);
  Button& button = UiBuilder::CreateButton(parent, name, anchor, offset, {diameter, diameter}, color);
  Image* face = button.gameObject().GetComponent<Image>();
  face->SetShape(ShapeKind::Circle, diameter / 2.0f);
  face->SetType(Image::Type::Sliced);
  // The icon is a character of a text, so its size is a font size: at a diameter of 112 it is
  // about 69, which leaves a rim around it.
  Text& icon = Label(button.gameObject(), name + "Icon", {0.5f, 0.5f}, {}, {diameter, diameter},
                     diameter * 0.62f, UiPalette::kLight, false);
  icon.SetText("<sprite=" + std::to_string(sprite) + ">");
  return button;
}

// The holder carries the panel component, the body holds all that is seen. Callers add their
// component to the first and their widgets to the second.
struct PanelFrame {
  GameObject& holder;
  Image& body;
};

// A full-screen holder on the panels' layer with a closed body: a cream card with its title and a
// close button in its top corner.
PanelFrame Frame(GameObject& layer, const std::string& name, Vector2 bodySize, const char* title) {
  platform::ui::RectTransform& holder = UiBuilder::CreateRect(layer, name);
  // The holder fills the layer, so the body's centre anchor means the centre of the screen; the
  // body then sits 40 below it.
  holder.Stretch();
  Image& body = UiBuilder::CreateImage(holder.gameObject(), name + "Body", {0.5f, 0.5f}, {0.0f, -40.0f},
                                       bodySize, UiPalette::kCream);
  body.SetShape(ShapeKind::RoundedRect, 56.0f);
  body.SetType(Image::Type::Sliced);
  // The title leaves 280 of the width free, 140 on each side. The close button takes 26 of margin
  // and 112 of width, 138 in all, so a centred title does not run under it. The label's name, the
  // frame's name plus "Title", is also how the parcel info panel finds it.
  Label(body.gameObject(), name + "Title", {0.5f, 1.0f}, {0.0f, -34.0f}, {bodySize.x - 280.0f, 100.0f}, 72.0f,
        UiPalette::kOrangeDeep, true)
      .SetText(title);
  // Only the body is switched off. The holder stays active, so a panel component on it can work
  // while closed, as ParcelsPanel does when it watches for a finished unlocking.
  body.gameObject().SetActive(false);
  return {holder.gameObject(), body};
}

// Called once the panel component exists, as the button must be given the panel it closes. The
// corner anchor with a negative offset on both axes keeps it inside the card.
void CloseButton(PanelFrame& frame, const std::string& name, PanelBase& panel) {
  Button& close = RoundIconButton(frame.body.gameObject(), name + "CloseButton", {1.0f, 1.0f},
                                  {-26.0f, -26.0f}, 112.0f, UiPalette::kOrange, 11);
  close.gameObject().AddComponent<PanelCloseButton>()._panel = panel;
}

// Fills one cell with two layers that cover it whole, one for an empty slot and one for a parcel,
// and hands both to the ParcelElement along with the widgets it needs. The slot number goes into
// every object name, which keeps names distinct between cells.
void BuildParcelCell(GameObject& grid, ParcelsPanel& panel, int slot, Vector2 offset) {
  const std::string index = std::to_string(slot);
  constexpr Vector2 kSize{420.0f, 500.0f};
  Image& cell = Plate(grid, "ParcelSlot" + index, {0.5f, 0.5f}, offset, kSize, kCell, 40.0f);
  auto& element = cell.gameObject().AddComponent<ParcelElement>();
  element.ParcelID = slot;
  element._panel = panel;

  platform::ui::RectTransform& empty = UiBuilder::CreateRect(cell.gameObject(), "ParcelEmpty" + index);
  empty.Stretch();
  Label(empty.gameObject(), "ParcelEmptyIcon" + index, {0.5f, 0.5f}, {0.0f, 40.0f}, {220.0f, 220.0f}, 170.0f,
        kFaded, false)
      .SetText("<sprite=2>");
  Label(empty.gameObject(), "ParcelEmptyText" + index, {0.5f, 0.0f}, {0.0f, 70.0f}, {380.0f, 70.0f}, 46.0f,
        kFaded, true)
      .SetText("Empty slot");
  element._empty = empty.gameObject();

  platform::ui::RectTransform& used = UiBuilder::CreateRect(cell.gameObject(), "ParcelUsed" + index);
  used.Stretch();
  element._used = used.gameObject();
  // The parts of the used layer are stacked to fit the cell's 500 units. Measured from the top,
  // the title takes 12 to 84, the picture 90 to 270, the reduce button 282 to 358 and the action
  // button 364 to 476. Only 6 units part the two buttons, so a taller one needs room from
  // elsewhere.
  element._title = Label(used.gameObject(), "ParcelTitle" + index, {0.5f, 1.0f}, {0.0f, -12.0f},
                         {396.0f, 72.0f}, 48.0f, UiPalette::kInk, true);
  Image& image = UiBuilder::CreateImage(used.gameObject(), "ParcelImage" + index, {0.5f, 1.0f},
                                        {0.0f, -90.0f}, {180.0f, 180.0f}, platform::Color{1, 1, 1, 1});
  // The picture box is square; other proportions are fitted into it rather than stretched.
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  element._image = image;
  const LabelledButton reduce = ActionButton(used.gameObject(), "ParcelReduceButton" + index, {0.5f, 1.0f},
                                             {0.0f, -282.0f}, {220.0f, 76.0f}, UiPalette::kLight, 38.0f);
  element._reduceButton = reduce.button;
  element._reduceButtonText = reduce.text;
  const LabelledButton action = ActionButton(used.gameObject(), "ParcelButton" + index, {0.5f, 0.0f},
                                             {0.0f, 24.0f}, {372.0f, 112.0f}, kSlotButtonTint, 46.0f);
  // This button shows its states by changing pictures instead of colours, so the tint given above
  // stays the same in all of them.
  action.button.SetTransition(platform::ui::Selectable::Transition::SpriteSwap);
  element._button = action.button;
  element._buttonText = action.text;
  // Switched off after its children are built, so a new cell reads "Empty slot" and its buttons
  // cannot be pressed.
  used.gameObject().SetActive(false);
}

void BuildParcelsPanel(GameObject& layer) {
  PanelFrame frame = Frame(layer, "ParcelsPanel", {960.0f, 1240.0f}, "Parcels");
  auto& panel = frame.holder.AddComponent<ParcelsPanel>();
  panel._panel = frame.body.gameObject();
  CloseButton(frame, "Parcels", panel);
  for (int slot = 0; slot < kSlots; ++slot) {
    // Two columns and two rows, filled left to right: slot 0 is top left, 1 top right, 2 bottom
    // left, 3 bottom right. Columns are 450 apart for cells 420 wide and rows 520 apart for cells
    // 500 high, leaving gaps of 30 and 20. The grid sits below the centre to clear the title. A
    // larger kSlots would put slots 4 and 5 on top of 2 and 3.
    const float x = slot % 2 == 0 ? -225.0f : 225.0f;
    const float y = slot < 2 ? 205.0f : -315.0f;
    BuildParcelCell(frame.body.gameObject(), panel, slot, {x, y});
  }
}

void BuildParcelInfoPanel(GameObject& layer) {
  // The title is left empty because this panel writes its own header there. The lookup below
  // depends on the frame's name: renaming the frame without changing the lookup would leave it
  // with no label to find.
  PanelFrame frame = Frame(layer, "ParcelInfoPanel", {900.0f, 1160.0f}, "");
  auto& panel = frame.holder.AddComponent<ParcelInfoPanel>();
  panel._panel = frame.body.gameObject();
  CloseButton(frame, "ParcelInfo", panel);
  GameObject& body = frame.body.gameObject();
  // The title line shows the header: the time left or "Unlock".
  panel._header = body.FindChild("ParcelInfoPanelTitle")->GetComponent<Text>();
  panel._parcelType = Label(body, "ParcelInfoType", {0.5f, 1.0f}, {0.0f, -150.0f}, {800.0f, 80.0f}, 60.0f,
                            UiPalette::kInk, true);
  Image& picture = UiBuilder::CreateImage(body, "ParcelInfoImage", {0.5f, 1.0f}, {0.0f, -250.0f},
                                          {300.0f, 300.0f}, platform::Color{1, 1, 1, 1});
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);
  panel._image = picture;
  Label(body, "ParcelInfoContainsLabel", {0.5f, 1.0f}, {0.0f, -580.0f}, {800.0f, 60.0f}, 42.0f, kFaded, false)
      .SetText("Contains at least");
  panel._containsWhat = Label(body, "ParcelInfoContains", {0.5f, 1.0f}, {0.0f, -640.0f}, {820.0f, 80.0f},
                              56.0f, UiPalette::kInk, true);
  const LabelledButton action = ActionButton(body, "ParcelInfoButton", {0.5f, 0.0f}, {0.0f, 200.0f},
                                             {620.0f, 170.0f}, UiPalette::kOrange, 52.0f);
  panel._button = action.button;
  panel._buttonText = action.text;
  // The second button lies under the main one: it ends 160 above the bottom edge, and the main one
  // starts at 200.
  const LabelledButton back =
      ActionButton(body, "ParcelInfoBackButton", {0.5f, 0.0f}, {0.0f, 50.0f}, {420.0f, 110.0f}, kCell, 44.0f);
  back.text.SetText("Back to parcels");
  panel._parcelsButton = back.button;
}

PrestidgePanel& BuildPrestidgePanel(GameObject& layer) {
  PanelFrame frame = Frame(layer, "PrestigePanel", {960.0f, 1240.0f}, "Prestige");
  auto& panel = frame.holder.AddComponent<PrestidgePanel>();
  panel._panel = frame.body.gameObject();
  CloseButton(frame, "Prestige", panel);
  GameObject& body = frame.body.gameObject();
  Plate(body, "PrestigePointsPlate", {0.5f, 1.0f}, {0.0f, -160.0f}, {520.0f, 150.0f}, UiPalette::kPlate,
        75.0f);
  // Made after the plate, so the number is drawn on top of it.
  panel.prestidgePointsText = Label(body, "PrestigePoints", {0.5f, 1.0f}, {0.0f, -165.0f}, {500.0f, 140.0f},
                                    96.0f, UiPalette::kLight, true);
  panel.earningBonusText = Label(body, "PrestigeEarningBonus", {0.5f, 1.0f}, {0.0f, -340.0f}, {880.0f, 80.0f},
                                 56.0f, UiPalette::kOrangeDeep, true);
  panel.descriptionText = Paragraph(body, "PrestigeDescription", {0.5f, 1.0f}, {0.0f, -450.0f},
                                    {840.0f, 360.0f}, 46.0f, UiPalette::kInk, false);
  // Built by hand rather than with ActionButton, since it carries two labels: the caption hangs
  // from its top edge and the points line stands on its bottom edge. PrestidgePanel fills both.
  Button& button = UiBuilder::CreateButton(body, "PrestigeActionButton", {0.5f, 0.0f}, {0.0f, 70.0f},
                                           {760.0f, 250.0f}, UiPalette::kGreen);
  Image* face = button.gameObject().GetComponent<Image>();
  face->SetShape(ShapeKind::RoundedRect, 70.0f);
  face->SetType(Image::Type::Sliced);
  panel.prestidgeButton = button;
  panel._prestigeAndCollectButtonText =
      Label(button.gameObject(), "PrestigeCaption", {0.5f, 1.0f}, {0.0f, -28.0f}, {720.0f, 90.0f}, 62.0f,
            UiPalette::kLight, true);
  panel._prestigepointsButtonText = Label(button.gameObject(), "PrestigePointsLine", {0.5f, 0.0f},
                                          {0.0f, 30.0f}, {720.0f, 100.0f}, 66.0f, UiPalette::kLight, true);
  return panel;
}

MissionPanel& BuildMissionPanel(GameObject& layer) {
  PanelFrame frame = Frame(layer, "MissionPanel", {960.0f, 960.0f}, "Mission");
  auto& panel = frame.holder.AddComponent<MissionPanel>();
  panel._panel = frame.body.gameObject();
  CloseButton(frame, "Mission", panel);
  GameObject& body = frame.body.gameObject();
  Label(body, "MissionIconLarge", {0.5f, 1.0f}, {0.0f, -140.0f}, {160.0f, 160.0f}, 130.0f, UiPalette::kLight,
        false)
      .SetText("<sprite=7>");
  panel.descriprionText = Paragraph(body, "MissionDescription", {0.5f, 1.0f}, {0.0f, -310.0f},
                                    {860.0f, 150.0f}, 62.0f, UiPalette::kInk, true);
  panel.rewardText = Label(body, "MissionReward", {0.5f, 1.0f}, {0.0f, -470.0f}, {860.0f, 80.0f}, 52.0f,
                           UiPalette::kInk, false);
  Plate(body, "MissionBarTrough", {0.5f, 1.0f}, {0.0f, -580.0f}, {800.0f, 64.0f}, kTrough, 32.0f);
  // The bar has the same rectangle as the trough and comes after it, so it covers the trough
  // exactly where it is filled and leaves the rest showing.
  Image& bar =
      Plate(body, "MissionBar", {0.5f, 1.0f}, {0.0f, -580.0f}, {800.0f, 64.0f}, UiPalette::kGreen, 32.0f);
  // Replaces the Sliced type that Plate sets: progress is shown by how much of the picture is
  // filled from the left, while the rectangle keeps its full width of 800.
  bar.SetType(Image::Type::Filled);
  bar.SetFillMethod(Image::FillMethod::Horizontal);
  bar.SetFillOrigin(Image::FillOrigin::Left);
  panel.missionBar = bar;
  // Mission texts come from the design data: a long one shrinks rather than runs off the card.
  panel.descriprionText->SetAutoSize(true, 36.0f, 62.0f);
  // The upper limit is the size the label was created with, so a short text looks unchanged. The
  // reward line does not wrap, so shrinking to 32 is its only way to fit.
  panel.rewardText->SetAutoSize(true, 32.0f, 52.0f);
  const LabelledButton claim = ActionButton(body, "MissionClaimButton", {0.5f, 0.0f}, {0.0f, 70.0f},
                                            {560.0f, 150.0f}, UiPalette::kGreen, 60.0f);
  claim.text.SetText("Claim");
  claim.text.SetColor(UiPalette::kLight);
  claim.button.SetColors(UiPalette::kGreen, UiPalette::kOrangeDeep, kTrough);
  panel._button = claim.button;
  return panel;
}

void BuildHudButtons(GUIManager& gui, PrestidgePanel& prestidgePanel, MissionPanel& missionPanel) {
  GameObject& hud = gui.gameObject();
  // The current mission under the citizens' plate, where the eye goes after the money.
  const LabelledButton mission =
      ActionButton(hud, "MissionButton", {0.0f, 1.0f}, {UiMetrics::kScreenMargin, -HudIconArt::kMissionRow},
                   {HudFootprint::kPlateWidth, 104.0f}, UiPalette::kPlate, 52.0f);
  mission.text.SetColor(UiPalette::kLight);
  // Makes room on the left for the icon, which starts at 18 and is 90 wide, so ends at 108; the
  // text begins at 110.
  mission.text.rectTransform().Stretch({110.0f, 8.0f}, {16.0f, 8.0f});
  Label(mission.button.gameObject(), "MissionButtonIcon", {0.0f, 0.5f}, {18.0f, 0.0f}, {90.0f, 90.0f}, 76.0f,
        UiPalette::kLight, false)
      .SetText("<sprite=7>");
  auto& icon = mission.button.gameObject().AddComponent<MissionIcon>();
  icon._text = mission.text;
  // The badge component sits on the button's own object, next to the MissionIcon that is given it.
  icon._notificableObject = mission.button.gameObject().AddComponent<NotificableObject>();
  icon._button = mission.button;
  icon._missionPanel = missionPanel;

  // Two steps down makes this the third place in the column. The column's top and step must agree
  // with the HUD's own buttons, or this one would overlap them or stand out of line.
  Button& prestige = RoundIconButton(hud, "PrestigeButton", {1.0f, 1.0f},
                                     {-UiMetrics::kScreenMargin, kColumnTop - 2 * kColumnStep}, kRoundButton,
                                     UiPalette::kCream, 21);
  prestige.gameObject().AddComponent<PanelOpenButton>()._panel = prestidgePanel;

  // Sits on the HUD object and not on the button, which the HUD has already made; here the button
  // is only handed over.
  auto& parcels = hud.AddComponent<ParcelIcon>();
  parcels._button = gui.ParcelsButton;
  // The shadow is a separate object beside the button and is found by the button's name plus
  // "Shadow", the naming RoundIconButton uses too. With no button or no such object, the shadow
  // field is simply left unset.
  if (GameObject* button = gui.ParcelsButton.Get()) {
    if (GameObject* shadow = hud.FindChild(button->name() + "Shadow")) parcels._shadow = *shadow;
  }
}

}  // namespace

MissionPanel& ProgressionPanelsBuilder::Build(GUIManager& gui, Curtain& curtain) {
  // The curtain is used only to reach the layer it belongs to; the panels become children of that
  // layer, in the order built here.
  GameObject& layer = curtain.gameObject().Root();
  BuildParcelsPanel(layer);
  BuildParcelInfoPanel(layer);
  PrestidgePanel& prestige = BuildPrestidgePanel(layer);
  MissionPanel& mission = BuildMissionPanel(layer);
  BuildHudButtons(gui, prestige, mission);
  return mission;
}

}  // namespace brickvale
