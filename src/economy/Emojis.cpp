/*
 * Fills the mood lists by position, so the calls must follow the struct's declaration order.
 */
#include "economy/Emojis.h"

#include "economy/AssetReader.h"

namespace brickvale {

Emojis Emojis::Read(const AssetReader& file) {
  return Emojis{file.Strings("worry"), file.Strings("angry"), file.Strings("laugh"), file.Strings("love"),
                file.Strings("smile")};
}

}  // namespace brickvale
