/*
 * Describes one profit boost: how long it lasts, how it is written for display and how it is read
 * from a catalogue record. Length is held in minutes and turned into a time span on request, so
 * research is applied at the moment of asking. The display strings share one builder and differ in
 * the middle tag or in an added duration.
 */
#include "progression/MultiplierBoost.h"

#include "economy/AssetReader.h"
#include "foundation/TimeTools.h"
#include "platform/ScenarioCommands.h"
#include "progression/UpgradesManager.h"

namespace brickvale {
namespace {

// The tag depends on the factor alone, and any factor without a case of its own, such as 2, takes
// the default.
const char* ColourTag(int32_t multiplier) {
  switch (multiplier) {
    case 50:
      return "<sprite=28>";
    case 10:
      return "<sprite=27>";
    case 4:
      return "<sprite=26>";
    default:
      return "<sprite=23>";
  }
}

// Appended piece by piece: GCC 12 at -O3 warns falsely about chains of string operator+.
std::string Tagged(const char* colour, const char* middle, int32_t multiplier) {
  std::string text(colour);
  text.append(middle);
  text.append(std::to_string(multiplier));
  return text;
}

}  // namespace

MultiplierBoost::MultiplierBoost(int32_t id, int32_t displayOrder, int32_t multiplier, int32_t price,
                                 bool buyAble, platform::TimeSpan duration)
    : ID(id),
      DisplayOrder(displayOrder),
      Multiplier(multiplier),
      Price(price),
      BuyAble(buyAble),
      BaseMinutes(duration.TotalMinutes()) {}

// With 30 base minutes and a research value of 1.5 this gives 45 minutes, passed on as 2700
// seconds.
platform::TimeSpan MultiplierBoost::Duration() const {
  double minutes = BaseMinutes;
  if (Boostable && UpgradesManager::instance)
    minutes *= UpgradesManager::instance->E_MultipliersTimeIncreased.Value;
  return platform::TimeSpan::FromSeconds(minutes * 60.0);
}

std::string MultiplierBoost::MultiplierString() const {
  return Tagged(ColourTag(Multiplier), "<sprite=14>", Multiplier);
}

std::string MultiplierBoost::MultiplierStringWhite() const {
  return Tagged(ColourTag(Multiplier), "<sprite=11>", Multiplier);
}

// Uses BaseMinutes directly, so the research factor in Duration() is not applied here.
std::string MultiplierBoost::SimpleString() const {
  std::string text("x");
  text.append(std::to_string(Multiplier));
  text.append(" min");
  text.append(platform::ScenarioCommands::FormatNumber(BaseMinutes));
  return text;
}

std::string MultiplierBoost::MultiplierStringWithTime() const {
  std::string text = MultiplierString();
  text.append(" for ");
  text.append(TimeTools::FormatShort(Duration(), true));
  return text;
}

// AmountOwned is not part of a record, so a boost read here starts with a stock of 0.
MultiplierBoost MultiplierBoost::Read(AssetReader& record) {
  MultiplierBoost boost;
  boost.ID = record.Int("ID");
  record.Identify("ID " + std::to_string(boost.ID));
  boost.DisplayOrder = record.Int("DisplayOrder");
  boost.Multiplier = record.Int("Multiplier");
  // OfflineManager divides by running factors, so a factor of 0 must not enter the catalogue.
  if (boost.Multiplier < 1) record.Fail("Multiplier", "must be 1 or more");
  boost.Price = record.Int("Price");
  if (boost.Price < 0) record.Fail("Price", "must not be negative");
  boost.BuyAble = record.Bool("BuyAble");
  boost.Boostable = record.Bool("Boostable");
  boost.BaseMinutes = record.NonNegative("BaseMinutes");
  return boost;
}

}  // namespace brickvale
