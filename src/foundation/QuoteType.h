#pragma once

#include <cstdint>

namespace brickvale {

// The moods of a speech bubble; each has its own emoji list in "Tools/Emojis".
enum class QuoteType : int32_t { Worry = 0, Angry = 1, Laugh = 2, Love = 3, Smile = 4 };

}  // namespace brickvale
