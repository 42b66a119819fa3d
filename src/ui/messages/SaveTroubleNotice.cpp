/*
 * Builds the save-failure banner on a canvas that outlives scene changes, then keeps it in step
 * with the SaveManager. Build lays out the art, adds the component and hands it the handles. After
 * that, each trouble signal and each enable leads to Refresh, which reads the current trouble
 * afresh, so a missed signal is made up for at the next enable.
 */
#include "ui/messages/SaveTroubleNotice.h"

#include "foundation/DontDestroyOnLoad.h"
#include "foundation/SaveManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "ui/messages/BannerArt.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {

SaveTroubleNotice& SaveTroubleNotice::Build() {
  using platform::ui::UiBuilder;
  platform::GameObject& canvas = UiBuilder::CreateCanvas("SaveTroubleCanvas", kCanvasOrder).gameObject();
  canvas.AddComponent<DontDestroyOnLoad>();

  BannerArt::Look look;
  look.anchor = {0.5f, 0.0f};
  look.position = {0.0f, kRaisedAboveBottom};
  look.face = UiPalette::kPlate;
  look.stripe = UiPalette::kBadge;
  look.titleColor = UiPalette::kGold;
  look.textColor = UiPalette::kLight;
  look.textSize = 32.0f;
  look.smallestTextSize = 22.0f;
  look.boldText = false;
  const BannerArt::Parts parts = BannerArt::Build(canvas, "SaveTroubleNotice", "SaveTrouble", look);
  parts.title->SetText(kTitle);
  SaveTroubleNotice& notice = canvas.AddComponent<SaveTroubleNotice>();
  notice._banner = parts.face->gameObject();
  notice._body = *parts.text;
  // A Refresh that runs before the two handles above are set returns at once, so the state is read
  // again here.
  notice.Refresh();
  return notice;
}

bool SaveTroubleNotice::IsShowing() const {
  const platform::GameObject* banner = _banner.Get();
  return banner && banner->activeSelf();
}

void SaveTroubleNotice::OnEnable() {
  _changed = SaveManager::OnTroubleChanged.Subscribe([this] { Refresh(); });
  Refresh();
}

void SaveTroubleNotice::OnDisable() {
  _changed = {};
}

void SaveTroubleNotice::Refresh() {
  platform::GameObject* banner = _banner.Get();
  if (!banner) return;
  const SaveManager* saves = SaveManager::Instance;
  // No SaveManager counts as no trouble, and the banner is then hidden.
  const bool failing = saves && saves->Trouble().has_value();
  // The text changes only while saving fails; a hidden banner keeps its last one.
  if (failing) {
    if (platform::ui::Text* body = _body.Get())
      body->SetText(saves->Trouble()->storageFull ? kStorageFullText : kOtherText);
  }
  banner->SetActive(failing);
}

}  // namespace brickvale
