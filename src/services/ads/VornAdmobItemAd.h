#pragma once

#include <cstdint>
#include <string>

namespace brickvale {

// One ad load request of the ad manager: a unique index (the first record made has 1), the unit it
// asks and the mediation adapter that filled it, "none" until known.
class VornAdmobItemAd {
 public:
  static constexpr const char* ADAPTERNAME_NONE = "none";
  // The adapter name of a report about the SDK as a whole.
  static constexpr const char* ADAPTERNAME_SDK = "SDK";

  explicit VornAdmobItemAd(std::string unitId) : _index(++_itemRefCount), _unitId(std::move(unitId)) {}
  virtual ~VornAdmobItemAd() = default;

  int32_t _index;
  std::string _unitId;
  std::string _adapterName = ADAPTERNAME_NONE;

 private:
  // Main thread only, like every record.
  static inline int32_t _itemRefCount = 0;
};

}  // namespace brickvale
