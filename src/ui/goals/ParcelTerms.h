#pragma once

#include <string>
#include <string_view>

#include "foundation/ParcelType.h"

namespace brickvale {

// The parcels' localized texts, looked up by their term ("Parcels/Open"). The game ships in English
// only, so the table holds one language; a term it does not know reads as the term itself, which a
// translator spots at once and which never leaves a label blank.
class ParcelTerms {
 public:
  static constexpr std::string_view kOpen = "Parcels/Open";
  static constexpr std::string_view kUnlock = "Parcels/Unlock";
  static constexpr std::string_view kUnlockNow = "Parcels/UnlockNow";

  static std::string Term(std::string_view term);
  // The friendly name of a kind of parcel: "Rare parcel"; empty for an empty slot.
  static std::string TypeName(ParcelType type);
};

}  // namespace brickvale
