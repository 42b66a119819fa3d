/*
 * Runs the city list: it fills the strip of flags, shows the figures of the city on the page and
 * carries out the move to the next city. Opening leads through GoToCity to the scroll strip, whose
 * page change calls SetUpCity, which stores the page city's id and ends in SetUpSellLine; that
 * chooses between the sell button and an information line. While the panel is open, a loop keeps
 * the city value and the sell line up to date. Prestige closes the panel, covers the screen and
 * leaves the move itself to a delayed coroutine, with _selling holding off a second sale until
 * then.
 */
#include "ui/city/CityPanel.h"

#include "economy/City.h"
#include "economy/CityFlagTaps.h"
#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "foundation/NumbersTools.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/TaskWaits.h"
#include "platform/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progression/MessageObject.h"
#include "services/audio/SfxManager.h"
#include "ui/city/FlagsScroller.h"
#include "ui/hud/GUIManager.h"
#include "ui/loading/LoadingUI.h"
#include "ui/panels/SmallInfoPanel.h"

namespace brickvale {

void CityPanel::Awake() {
  Instance = this;
}

// Clears the pointer only if it is still this panel's, so a later panel that has already put
// itself there keeps its place.
void CityPanel::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void CityPanel::Start() {
  _onFlagTap = CityFlagTaps::OnTapped.Subscribe([this] { Show(); });
  if (_sellButton) _onSell = _sellButton->onClick.Subscribe([this] { Prestige(); });
  if (_helpButton) _onHelp = _helpButton->onClick.Subscribe([this] { HelpValue(); });
  StartCoroutine(StartUp());
}

// Gives the panel a page once the game is up, without drawing anything. The first opening moves on
// to the current city in any case.
platform::Task CityPanel::StartUp() {
  co_await platform::WaitUntil([] { return GameManager::instance != nullptr; });
  co_await platform::NextFrame{};
  if (const CityManager* cities = CityManager::instance; cities && !cities->Cities.empty())
    _currenCityInPanel = cities->Cities.front().ID;
}

// Looks the record up afresh on each call instead of keeping a pointer, and gives null when there
// is no manager, no page yet or no city with that id.
const City* CityPanel::PageCity() const {
  const CityManager* cities = CityManager::instance;
  if (!cities || !_currenCityInPanel) return nullptr;
  return cities->CityByID(*_currenCityInPanel);
}

bool CityPanel::IsPreviousCity() const {
  const CityManager* cities = CityManager::instance;
  const City* page = PageCity();
  // A page city can only come from an existing manager, so testing page first also covers the use
  // of cities. Ids stand for the order of the cities: with current id 3, page 2 is previous and
  // page 4 is next.
  return page && cities->CurrentCity && page->ID < cities->CurrentCityID();
}

bool CityPanel::IsCurrentCity() const {
  const CityManager* cities = CityManager::instance;
  const City* page = PageCity();
  return page && cities->CurrentCity && page->ID == cities->CurrentCityID();
}

bool CityPanel::IsNextCity() const {
  const CityManager* cities = CityManager::instance;
  const City* page = PageCity();
  return page && cities->CurrentCity && page->ID > cities->CurrentCityID();
}

void CityPanel::Show() {
  // Read before PanelBase::Show, since showing changes the state it asks about. A call on an open
  // panel goes through to the base class and returns without moving the page.
  const bool opening = hidden() && !(_panel && _panel->activeSelf());
  const CityManager* cities = CityManager::instance;
  // Between cities there is nothing to list.
  if (opening && (!cities || !cities->CurrentCity || !GameManager::instance)) return;
  if (opening) {
    platform::KeyValueStore& store = platform::PlayerPrefs::Store();
    store.SetInt(kShownKey, 1);
    store.Save();
  }
  PanelBase::Show();
  if (!opening) return;
  // Ends an earlier loop before starting another, so two never run side by side.
  StopRefresh();
  _refresh = StartCoroutine(RefreshLoop());
  // The flag is set only when CreateFlags succeeds. Without its parts the panel still shows the
  // current city, and the next opening tries to make the flags again.
  if (!_flagsInstantiated) {
    CreateFlags();
    RevealFlags();
    GoToCity(cities->CurrentCityID());
    return;
  }
  // Cities may have been discovered since the last opening, so the sprites are set again; the page
  // stays where the player left it.
  RevealFlags();
  if (_currenCityInPanel) GoToCity(*_currenCityInPanel);
}

void CityPanel::Hide() {
  // The button goes dead at once, so a tap while the card slides out sells nothing. The loop has
  // to stop as well, because SetUpSellLine would switch the button on again; the next opening does
  // that through SetUpCity.
  if (_sellButton) _sellButton->SetInteractable(false);
  StopRefresh();
  PanelBase::Hide();
}

void CityPanel::InstantHide() {
  if (_sellButton) _sellButton->SetInteractable(false);
  StopRefresh();
  PanelBase::InstantHide();
}

// Emptying the handle lets this run when no loop is going: a second call finds nothing to stop.
void CityPanel::StopRefresh() {
  if (_refresh) StopCoroutine(_refresh);
  _refresh = {};
}

// Never ends by itself; StopRefresh ends it. It waits before the first update because opening has
// already drawn the page, and between cities it skips a step rather than giving up.
platform::Task CityPanel::RefreshLoop() {
  while (true) {
    co_await platform::NextSlowStep{};
    const CityManager* cities = CityManager::instance;
    if (!cities || !cities->CurrentCity || !GameManager::instance) continue;
    SetUpSellLine();
    if (_cityValueText) _cityValueText->SetText(NumbersTools::MoneyShort(cities->CityValue()));
  }
}

void CityPanel::CreateFlags() {
  const CityManager* cities = CityManager::instance;
  FlagsScroller* scroller = _flagsScroller.Get();
  platform::ui::ScrollRect* scroll = _flagsScroll.Get();
  platform::ui::RectTransform* content = scroll ? scroll->content() : nullptr;
  if (!cities || !scroller || !content || !_smallFlagsContainer) {
    platform::Log::Line("[CityPanel] You have to setup the flags' strip and the small flags first on " +
                        name());
    return;
  }
  // Both lists follow the order of Cities, and so do the strip's pages: index 2 is the third city
  // in all of them. A copy that could not be made leaves an empty handle, which RevealFlags passes
  // over.
  flags.assign(cities->Cities.size(), {});
  smallFlags.assign(cities->Cities.size(), {});
  for (size_t index = 0; index < cities->Cities.size(); ++index) {
    const std::string id = std::to_string(cities->Cities[index].ID);
    platform::GameObject* small =
        platform::Templates::Instantiate(_smallFlagTemplate, _smallFlagsContainer.Get());
    platform::GameObject* big = platform::Templates::Instantiate(_bigFlagTemplate, &content->gameObject());
    if (small) {
      small->SetName("CityPanelSmallFlag" + id);
      smallFlags[index] = small->GetComponentInChildren<platform::ui::Image>();
    }
    if (big) {
      big->SetName("CityPanelFlag" + id);
      flags[index] = big->GetComponentInChildren<platform::ui::Image>();
    }
  }
  _flagsInstantiated = true;
  // Comes after the loop, when all the copies are in the content.
  scroller->SetUpItems();
  _onPageChanged = scroll->onPageChanged.Subscribe([this](int page) {
    const CityManager* list = CityManager::instance;
    // The test for a negative page has to come before the cast, which would turn -1 into a huge
    // index.
    if (list && page >= 0 && static_cast<size_t>(page) < list->Cities.size())
      SetUpCity(list->Cities[static_cast<size_t>(page)].ID);
  });
}

void CityPanel::RevealFlags() {
  const CityManager* cities = CityManager::instance;
  if (!cities || !GameManager::instance) return;
  for (size_t index = 0; index < cities->Cities.size(); ++index) {
    const City& city = cities->Cities[index];
    const std::string& sprite = city.Discovered() ? city.Flag : _unknownCityFlag;
    // The lists keep the length they had when the flags were made, so the index is checked against
    // them and not only against Cities.
    if (index < flags.size() && flags[index]) flags[index]->SetSprite(sprite);
    if (index < smallFlags.size() && smallFlags[index]) smallFlags[index]->SetSprite(sprite);
  }
}

// Turns the strip to the city and makes sure its page is set up exactly once. An id that is not in
// the list changes nothing.
void CityPanel::GoToCity(int32_t cityID) {
  const CityManager* cities = CityManager::instance;
  if (!cities) return;
  for (size_t index = 0; index < cities->Cities.size(); ++index) {
    if (cities->Cities[index].ID != cityID) continue;
    // The strip tells of a page it turns to; a page it is on already needs setting up here.
    const int setUps = _setUps;
    if (platform::ui::ScrollRect* scroll = _flagsScroll.Get()) {
      // Its pages are measured on the laid-out content, which has just been filled.
      if (auto* canvas = scroll->gameObject().Root().GetComponent<platform::ui::Canvas>())
        canvas->UpdateLayout();
      scroll->ScrollToPage(static_cast<int>(index), true);
    }
    // If the strip reported the page during the scroll, SetUpCity has already raised the count,
    // say from 4 to 5, and a second call would play the touch sound twice. An equal count means
    // nothing was reported, or there is no strip.
    if (_setUps == setUps) SetUpCity(cityID);
    return;
  }
}

void CityPanel::SetUpCity(int32_t cityID) {
  const CityManager* cities = CityManager::instance;
  if (!cities || !cities->CurrentCity || !GameManager::instance) return;
  const City* city = cities->CityByID(cityID);
  if (!city) return;
  // Silent while the panel has no page yet, so this has to run before the id is stored.
  if (_currenCityInPanel && GUIManager::Instance) GUIManager::Instance->PlayButtonTouchSound();
  // Stored before the sell line is set up, since SetUpSellLine finds its city through this id.
  _currenCityInPanel = cityID;
  ++_setUps;
  const bool discovered = city->Discovered();
  if (_cityNameText)
    _cityNameText->SetText(discovered ? city->Name + " (" + city->Country + ")" : "Unknown city");
  if (_purchaseValueText) {
    const std::string value = discovered ? NumbersTools::MoneyShort(city->PurchaseValue) : "?";
    _purchaseValueText->SetText(value + " / <sprite=4>");
  }
  // Comes from the manager and not from the page city, so it reads the same on every page.
  if (_cityValueText) _cityValueText->SetText(NumbersTools::MoneyShort(cities->CityValue()));
  if (_buildingsInfoText) {
    // One count serves all three kinds: 12 slots give 12 beside each of the three icons.
    const std::string slots = discovered ? std::to_string(city->Buildings) : "?";
    _buildingsInfoText->SetText("<sprite=0>" + slots + "  ,  <sprite=1>" + slots + "  ,  <sprite=8>" + slots);
  }
  SetUpSellLine();
}

// The sell button and the information line take turns in the same place: showing one hides the
// other.
void CityPanel::ShowSellButton(bool shown) {
  platform::GameObject* holder = _sellButtonHolder.Get();
  if (!holder && _sellButton) holder = &_sellButton->gameObject();
  if (holder) holder->SetActive(shown);
  if (_sellInfoText) _sellInfoText->gameObject().SetActive(!shown);
}

void CityPanel::SetUpSellLine() {
  const CityManager* cities = CityManager::instance;
  const City* page = PageCity();
  if (!cities || !cities->CurrentCity || !page || !GameManager::instance) return;
  auto info = [this](const std::string& text) {
    ShowSellButton(false);
    if (_sellInfoText) _sellInfoText->SetText(text);
  };
  if (IsPreviousCity()) return info("Previous city");
  if (IsCurrentCity()) return info("Current city");
  if (!IsNextCity()) return;
  if (!page->Discovered())
    return info("City value needed to discover\n" + NumbersTools::MoneyShort(page->DiscoverValue()));
  // Whichever later city is on the page, selling moves on to the very next one.
  const City* next = cities->NextCity();
  // With no further city to move to, the button is hidden and the line left empty.
  if (!next) return info("");
  ShowSellButton(true);
  // A sale under way keeps the button dead until the next city is there.
  const bool able = cities->PrestigeAble && !_selling;
  if (_sellButton) _sellButton->SetInteractable(able);
  if (!_sellButtonText) return;
  // The wording depends on PrestigeAble alone, so during a sale the button goes dead but keeps its
  // text.
  if (cities->PrestigeAble) {
    _sellButtonText->SetText("Sell city and start in...\n" + next->Name);
  } else {
    _sellButtonText->SetText("City value needed to start in " + next->Name + ":  " +
                             NumbersTools::MoneyShort(cities->PrestidgeCityValue()));
  }
}

void CityPanel::Prestige() {
  // A second tap while the screen covers itself: the move is already on its way.
  if (_selling) return;
  const CityManager* cities = CityManager::instance;
  const City* next = cities ? cities->NextCity() : nullptr;
  // The button's state can be older than the manager's, so the conditions are checked again here
  // before anything is covered or closed.
  if (!cities || !cities->PrestigeAble || !next) {
    if (SfxManager::Instance) SfxManager::Instance->UIResearchUnable.Play();
    return;
  }
  _selling = true;
  if (_sellButton) _sellButton->SetInteractable(false);
  Hide();
  if (LoadingUI::Instance)
    LoadingUI::Instance->ShowLoadingMessage(
        MessageObject("Loadind\n" + next->Name + " (" + next->Country + ")", next->Flag));
  // The panel's holder stays active while the card slides out and goes inactive, so the wait lives on
  // to the move.
  StartCoroutine(SellCity(cities->CurrentCityID()));
}

// Takes the old city's id rather than its record, which may be gone after the wait; the manager is
// fetched again for the same reason.
platform::Task CityPanel::SellCity(int32_t fromCityID) {
  co_await platform::WaitForSeconds(kSellDelay);
  CityManager* cities = CityManager::instance;
  if (cities) cities->CityPrestideUp();
  // Cleared whether or not the move went through, so a refused sale can be tried again.
  _selling = false;
  // Refused after all (the city went, or a prestige got there first): uncover the city rather than
  // leave the player under the overlay for good.
  if (!cities || !cities->CurrentCity || cities->CurrentCityID() == fromCityID) {
    // An unchanged id tells that the move was refused: started from 2 and still 2. On a real move
    // the overlay is left up here.
    platform::Log::Line("[CityPanel] the move to the next city did not start; the city stays");
    if (LoadingUI::Instance) LoadingUI::Instance->HideLoadingMessage();
  }
}

void CityPanel::HelpValue() {
  if (SmallInfoPanel::Instance)
    SmallInfoPanel::Instance->Show(kHelpText, _helpButton ? &_helpButton->gameObject() : nullptr);
}

}  // namespace brickvale
