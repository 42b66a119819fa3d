/*
 * Build makes a fixed pool of switched-off arrows on a canvas of their own, and Awake gathers them
 * into handles and listens for spawned planes. Each spawned plane goes to Follow, which binds the
 * first arrow whose object is off. An arrow switches itself off once its plane is gone, so nothing
 * here has to hand it back.
 */
#include "ui/planes/PlaneIndicators.h"

#include <string>

#include "economy/PlanesInFlight.h"
#include "foundation/DontDestroyOnLoad.h"
#include "foundation/HudFootprint.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "ui/hud/InterfaceBuilder.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {

PlaneIndicators& PlaneIndicators::Build() {
  platform::ui::Canvas& canvas =
      platform::ui::UiBuilder::CreateCanvas("PlaneIndicatorsCanvas", InterfaceBuilder::kHudOrder + 1);
  platform::GameObject& root = canvas.gameObject();
  root.AddComponent<DontDestroyOnLoad>();
  for (int i = 0; i < kIndicatorCount; ++i) {
    platform::ui::RectTransform& holder =
        platform::ui::UiBuilder::CreateRect(root, "PlaneIndicator" + std::to_string(i + 1));
    holder.Place({0.0f, 0.0f}, {0.0f, 0.0f}, {kArrowSize, kArrowSize});
    // Placed by its centre, so the insets keep the whole disc on the screen.
    holder.SetPivot({0.5f, 0.5f});
    platform::ui::Image& disc = platform::ui::UiBuilder::CreateImage(
        holder.gameObject(), "PlaneArrow" + std::to_string(i + 1), {0.5f, 0.5f}, {0.0f, 0.0f},
        {kArrowSize, kArrowSize}, UiPalette::kOrange);
    disc.SetShape(platform::ui::ShapeKind::Circle, kArrowSize / 2.0f);
    disc.SetType(platform::ui::Image::Type::Sliced);
    disc.SetRaycastTarget(false);
    platform::ui::Image& plane = platform::ui::UiBuilder::CreateImage(
        disc.gameObject(), "Plane", {0.5f, 0.5f}, {0.0f, 0.0f}, {kArrowSize * 0.7f, kArrowSize * 0.7f},
        UiPalette::kLight, "Plane");
    plane.SetPreserveAspect(true);
    plane.SetRaycastTarget(false);
    // The component sits on the holder and switches only the disc beneath it. On the disc itself,
    // hiding the arrow would also stop the LateUpdate that has to show it again.
    PlaneIndicator& indicator = holder.gameObject().AddComponent<PlaneIndicator>();
    indicator._image = &disc.gameObject();
    // The insets are measured to the arrow's centre, so 104 / 2 + 16 = 68 is added to the space
    // each side of the interface takes.
    const float half = kArrowSize / 2.0f + kEdgeMargin;
    indicator.insets = {HudFootprint::kLeftColumnWidth + half, HudFootprint::kRightColumnWidth + half,
                        HudFootprint::kPromoteTop + half, HudFootprint::kTopBarBottom + half};
    // An active holder counts as in use, so a free arrow has to start inactive.
    holder.gameObject().SetActive(false);
  }
  // Added after the loop, because its Awake collects the arrows that are already under the root.
  return root.AddComponent<PlaneIndicators>();
}

void PlaneIndicators::Awake() {
  _planeIndicators.clear();
  // Passing true takes in inactive holders too, which is how Build leaves them.
  for (PlaneIndicator* indicator : gameObject().GetComponentsInChildren<PlaneIndicator>(true)) {
    _planeIndicators.emplace_back(*indicator);
    indicator->gameObject().SetActive(false);
  }
  _onPlaneSpawned = PlanesInFlight::OnPlaneSpawned.Subscribe(
      [this](platform::Handle<platform::GameObject> plane) { Follow(plane); });
}

void PlaneIndicators::OnDestroy() {
  _onPlaneSpawned.Reset();
}

bool PlaneIndicators::Follow(platform::Handle<platform::GameObject> plane) {
  for (const auto& handle : _planeIndicators) {
    PlaneIndicator* indicator = handle.Get();
    if (!indicator || indicator->InUse()) continue;
    indicator->Bind(plane);
    return true;
  }
  return false;
}

}  // namespace brickvale
