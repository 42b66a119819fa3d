/*
 * Polls the running bonus and shows it on a HUD plate, more often while the plate is visible than
 * while it is hidden. An empty string from Text is the signal that there is nothing to show.
 */
#include "ui/boosts/RunningBonusIcon.h"

#include "economy/BusinessesManager.h"
#include "economy/GameManager.h"
#include "economy/PeopleManager.h"
#include "foundation/NumbersTools.h"
#include "platform/TaskWaits.h"
#include "platform/ui/Text.h"
#include "ui/hud/GUIManager.h"
#include "ui/hud/HudIconArt.h"

namespace brickvale {

void RunningBonusIcon::Start() {
  StartCoroutine(Run());
}

std::string RunningBonusIcon::Text() {
  const PeopleManager* people = PeopleManager::Instance;
  const BusinessesManager* businesses = BusinessesManager::Instance;
  if (!people || !businesses || people->RunningPeople <= 0) return {};
  const double bonus = businesses->CurrentBonusPerRunning();
  if (bonus <= minBonusToShow) return {};
  std::string text = "<sprite=6><sprite=11><sprite=22>" + NumbersTools::FormatShort(bonus);
  if (businesses->IsMaxBonusPerRunning()) text += " MAX";
  return text;
}

bool RunningBonusIcon::Check() {
  const std::string text = Text();
  _plate->SetActive(!text.empty());
  // A hidden plate keeps its last text, which is replaced before it is seen again.
  if (!text.empty()) _text->SetText(text);
  return !text.empty();
}

platform::Task RunningBonusIcon::Run() {
  // The first check waits for the game manager and one more frame; after that the loop never ends
  // by itself.
  co_await platform::WaitUntil([] { return GameManager::instance != nullptr; });
  co_await platform::NextFrame{};
  while (true) co_await platform::WaitForSeconds(Check() ? kShownCheckSeconds : kHiddenCheckSeconds);
}

RunningBonusIcon& RunningBonusIcon::Build(GUIManager& hud) {
  HudIconArt::Plate plate =
      HudIconArt::LabelPlate(hud.gameObject(), "RunningBonus", HudIconArt::kRunningBonusRow, false);
  auto& icon = plate.holder.AddComponent<RunningBonusIcon>();
  icon._plate = plate.plate;
  icon._text = plate.label;
  // Hidden from the start, so no unfilled plate shows before the first check.
  plate.plate.SetActive(false);
  return icon;
}

}  // namespace brickvale
