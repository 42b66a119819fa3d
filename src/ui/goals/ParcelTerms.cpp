/*
 * Turns a parcel type into its friendly name by way of a term: TypeName builds "Parcels/" plus the
 * enum's own name and hands it to Term, which scans the small table and returns its text.
 */
#include "ui/goals/ParcelTerms.h"

#include <array>
#include <utility>

namespace brickvale {
namespace {

using Entry = std::pair<std::string_view, std::string_view>;

constexpr std::array kTerms{
    Entry{ParcelTerms::kOpen, "Open"},
    Entry{ParcelTerms::kUnlock, "Unlock"},
    Entry{ParcelTerms::kUnlockNow, "Unlock now"},
    Entry{"Parcels/Common", "Common parcel"},
    Entry{"Parcels/Rare", "Rare parcel"},
    Entry{"Parcels/Epic", "Epic parcel"},
};

}  // namespace

std::string ParcelTerms::Term(std::string_view term) {
  for (const Entry& entry : kTerms) {
    if (entry.first == term) return std::string(entry.second);
  }
  return std::string(term);
}

std::string ParcelTerms::TypeName(ParcelType type) {
  // Must come before the index below: a value outside the enum has no name there to read.
  if (type == ParcelType::Empty || !IsDefined(type)) return {};
  std::string term = "Parcels/";
  term += EnumNames(type)[static_cast<size_t>(type)];
  return Term(term);
}

}  // namespace brickvale
