/*
 * Turns a span into text through one shared walk: UnitsOf lists the components from days to
 * seconds, AppendTwoLargestUnits picks at most two above zero, and each formatter's lambda writes
 * a unit in its own style. The count of units shown comes back so that a formatter can handle a
 * span with none.
 */
#include "foundation/TimeTools.h"

#include <array>
#include <string_view>

#include "foundation/SpriteFont.h"

namespace brickvale {
namespace {

struct Unit {
  int value;
  std::string_view shortName;
  std::string_view singular;
  std::string_view plural;
};

// The span's units from the largest down; the formats show the first two that are above zero.
std::array<Unit, 4> UnitsOf(platform::TimeSpan span) {
  return {{{span.Days(), "d", "day", "days"},
           {span.Hours(), "h", "hour", "hours"},
           {span.Minutes(), "m", "minute", "minutes"},
           {span.Seconds(), "s", "second", "seconds"}}};
}

// Cuts off rather than rounds: 1 day, 0 hours, 5 minutes and 59 seconds skips the hours, shows
// days and minutes, and stops before the seconds.
template <typename AppendUnit>
int AppendTwoLargestUnits(platform::TimeSpan span, std::string& text, AppendUnit appendUnit) {
  int shown = 0;
  for (const Unit& unit : UnitsOf(span)) {
    if (unit.value <= 0) continue;
    // Tests the count, not whether text is empty, because text may already hold the clock icon.
    if (shown > 0) text += ' ';
    appendUnit(unit);
    if (++shown == 2) break;
  }
  return shown;
}

}  // namespace

std::string TimeTools::FormatShort(platform::TimeSpan span, bool showClockSprite) {
  std::string text = showClockSprite ? std::string(SpriteFont::CLOCK) : std::string();
  const int shown = AppendTwoLargestUnits(span, text, [&text](const Unit& unit) {
    text += std::to_string(unit.value);
    text += unit.shortName;
  });
  if (showClockSprite && shown == 0) text += "0s";
  return text;
}

std::string TimeTools::FormatLong(platform::TimeSpan span) {
  std::string text;
  const int shown = AppendTwoLargestUnits(span, text, [&text](const Unit& unit) {
    text += std::to_string(unit.value);
    text += ' ';
    text += unit.value == 1 ? unit.singular : unit.plural;
  });
  if (shown == 0) text = "0s";
  return text;
}

}  // namespace brickvale
