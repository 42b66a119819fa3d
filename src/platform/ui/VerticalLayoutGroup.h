#pragma once

#include "platform/ui/LinearLayoutGroup.h"

namespace platform::ui {

// Children in a column, top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace platform::ui
