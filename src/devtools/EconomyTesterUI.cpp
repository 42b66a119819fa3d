/*
 * Once a frame Update turns the balancing bot's clock and the managers' totals into display
 * strings, and Line joins those strings for a terminal. Both work on the same stored texts, so
 * Line reports what the last completed Update saw and reads no manager itself. Before the first
 * one it gives only its fixed words.
 */
#include "devtools/EconomyTesterUI.h"

#include <regex>

#include "devtools/EconomyTester.h"
#include "economy/BusinessesManager.h"
#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "economy/HousesManager.h"
#include "economy/PeopleManager.h"
#include "economy/VehiclesManager.h"
#include "foundation/NumbersTools.h"
#include "foundation/TimeTools.h"
#include "platform/TimeSpan.h"
#include "progression/UpgradesManager.h"

namespace brickvale {

void EconomyTesterUI::Update() {
  const EconomyTester* bot = EconomyTester::Instance;
  // A missing bot, manager or city ends the update before any text is written, so the texts keep
  // their last values together instead of mixing old and new.
  if (!bot || !GameManager::instance || !CityManager::instance || !CityManager::instance->CurrentCity ||
      !PeopleManager::Instance || !HousesManager::Instance || !BusinessesManager::Instance ||
      !VehiclesManager::Instance || !UpgradesManager::instance)
    return;
  const City& city = *CityManager::instance->CurrentCity;
  _texts.city = city.Name + " (" + std::to_string(city.ID) + ")";
  _texts.time = TimeTools::FormatShort(platform::TimeSpan::FromMinutes(bot->Minutes), true);
  _texts.people = NumbersTools::PeopleShort(PeopleManager::Instance->People());
  _texts.money = NumbersTools::MoneyShort(GameManager::instance->Money);
  _texts.income = NumbersTools::MoneyShort(GameManager::instance->CalculateMoneyPerSec()) + "/s";
  _texts.houses = "<sprite=8>" + std::to_string(HousesManager::Instance->HousesBuilt());
  _texts.businesses = "<sprite=1>" + std::to_string(BusinessesManager::Instance->BusinessesBuilt());
  _texts.vehicles = "<sprite=0>" + std::to_string(VehiclesManager::Instance->VehiclesBuilt());
  _texts.researches = "<sprite=12>" + std::to_string(UpgradesManager::instance->CommonUpgradesDone);
}

std::string EconomyTesterUI::Line() const {
  // Matches from a '<' to the next '>', so "houses <sprite=8>12" becomes "houses 12". It is static
  // so that the pattern is compiled once, not on each call.
  static const std::regex kTag("<[^>]*>");
  const std::string line = _texts.city + "  " + _texts.time + "  " + _texts.people + " citizens  " +
                           _texts.money + "  " + _texts.income + "  houses " + _texts.houses + "  stores " +
                           _texts.businesses + "  cars " + _texts.vehicles + "  researches " +
                           _texts.researches;
  return std::regex_replace(line, kTag, "");
}

}  // namespace brickvale
