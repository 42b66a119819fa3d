/*
 * Holds picture names as changeable strings and publishes the component through a static pointer.
 * Awake sets the pointer and OnDestroy clears it, so readers must allow for null before the first
 * and after the second. If several are alive, the last to wake is the one readers see.
 */
#pragma once

#include <string>

#include "platform/Component.h"

namespace brickvale {

// The sprites the interface uses, by the name of their picture in the interface's sprite sheet; a
// scene's builder may point any of them at another picture. The order is the designers' own.
class Sprites : public platform::Component {
 public:
  // A plain pointer that owns nothing; the component's own lifetime decides how long it is valid.
  static inline Sprites* Instance = nullptr;

  // Each default repeats its field's name, but the two are not tied together: renaming a field
  // leaves the picture it asks for unchanged, and changing the string leaves the code that uses
  // the field alone.
  std::string Avatar = "Avatar";
  std::string House = "House";
  std::string Store = "Store";
  std::string Car = "Car";
  std::string Bank = "Bank";
  std::string Supply = "Supply";
  std::string Invoice = "Invoice";
  std::string ShoppingCart = "ShoppingCart";
  std::string ShoppingCartColor = "ShoppingCartColor";
  std::string Money = "Money";
  std::string IdleMoney = "IdleMoney";
  std::string People = "People";
  std::string Baby = "Baby";
  std::string Gold = "Gold";
  std::string ParcelLockedCommon = "ParcelLockedCommon";
  std::string ParcelUnlockingCommon = "ParcelUnlockingCommon";
  std::string ParcelUnlockedCommon = "ParcelUnlockedCommon";
  std::string ParcelLockedRare = "ParcelLockedRare";
  std::string ParcelUnlockingRare = "ParcelUnlockingRare";
  std::string ParcelUnlockedRare = "ParcelUnlockedRare";
  std::string ParcelLockedEpic = "ParcelLockedEpic";
  std::string ParcelUnlockingEpic = "ParcelUnlockingEpic";
  std::string ParcelUnlockedEpic = "ParcelUnlockedEpic";
  std::string Boost = "Boost";
  std::string Research = "Research";
  std::string EpicResearch = "EpicResearch";
  std::string Infinity = "Infinity";
  std::string QuestionMark = "QuestionMark";
  std::string Done = "Done";
  std::string Clock = "Clock";
  std::string Earnings = "Earnings";
  std::string RandomGiftColor = "RandomGiftColor";
  std::string RandomGiftWhite = "RandomGiftWhite";
  std::string DailyGiftColor = "DailyGiftColor";
  std::string DailyGiftWhite = "DailyGiftWhite";
  std::string TvAdColor = "TvAdColor";
  std::string TvAdWhite = "TvAdWhite";
  std::string InfoWhite = "InfoWhite";
  std::string ResearchWhite = "ResearchWhite";
  std::string UpgradeCityWhite = "UpgradeCityWhite";
  std::string MultiplierBlue = "MultiplierBlue";
  std::string MultiplierRed = "MultiplierRed";
  std::string MultiplierYellow = "MultiplierYellow";
  std::string MultiplierPink = "MultiplierPink";
  std::string ButtonSmallYellow = "ButtonSmallYellow";
  std::string ButtonSmallYellowPressed = "ButtonSmallYellowPressed";
  std::string ButtonSmallYellosDisabled = "ButtonSmallYellosDisabled";
  std::string ButtonSmallRed = "ButtonSmallRed";
  std::string ButtonSmallRedPressed = "ButtonSmallRedPressed";
  std::string ButtonSmallRedDisabled = "ButtonSmallRedDisabled";
  // The button colours do not share one set of states: green has no disabled picture and white has
  // just the plain one, so code choosing by state cannot assume a full set.
  std::string ButtonSmallGreen = "ButtonSmallGreen";
  std::string ButtonSmallGreenPressed = "ButtonSmallGreenPressed";
  std::string ButtonSmallWhite = "ButtonSmallWhite";
  std::string CellWhite = "CellWhite";
  std::string MadEmoji = "MadEmoji";

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    // The test matters when two overlap: if B wakes before A is destroyed, Instance is already B,
    // and A's end must not clear it.
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace brickvale
