#pragma once

#include <cstdint>
#include <string>

#include "services/ads/VornAdmobItemAd.h"

namespace brickvale {

// An interstitial load request with the SDK object of its own that it was made with.
class VornAdmobInterstitialAd : public VornAdmobItemAd {
 public:
  VornAdmobInterstitialAd(std::string unitId, int64_t itemAd)
      : VornAdmobItemAd(std::move(unitId)), _itemAd(itemAd) {}

  int64_t _itemAd;
};

}  // namespace brickvale
