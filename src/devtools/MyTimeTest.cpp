/*
 * Rewrites the text label on its own object at each update, and does nothing where there is none.
 */
#include "devtools/MyTimeTest.h"

#include <cstdio>

#include "foundation/ZorvTime.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace brickvale {

std::string MyTimeTest::Format(platform::DateTime time) {
  char text[32];
  // A four-digit year gives 19 characters and the terminating zero, which fit in the 32.
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", time.Month(), time.Day(), time.Year(),
                time.Hour(), time.Minute(), time.Second());
  return text;
}

void MyTimeTest::Update() {
  if (auto* label = gameObject().GetComponent<platform::ui::Text>())
    label->SetText(Format(ZorvTime::UTCNow()));
}

}  // namespace brickvale
