#pragma once

#include <cstdint>

namespace tessel {

// The outcome a "LEVEL" event carries under "Result".
enum class AnalyticsLevelResult : int32_t { NONE = 0, OK = 100, FAIL = 1, ERROR = -1 };

}  // namespace tessel
