#pragma once

#include "platform/ui/LinearLayoutGroup.h"

namespace platform::ui {

// Children in a row, left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

}  // namespace platform::ui
