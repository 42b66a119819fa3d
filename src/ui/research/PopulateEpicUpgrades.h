#pragma once

#include <cstdint>
#include <functional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Task.h"

namespace brickvale {

class UpgradeElement;

// Fills the epic tab once, when the money ledger is there: one cell per epic research, in list
// order. The epic researches are the same in every city, and each cell finds its live record by ID.
// It sits on an object that stays active (the panel's holder): the tab's content is often hidden.
class PopulateEpicUpgrades : public platform::Component {
 public:
  // Makes the empty cell of an epic research (its ID) under the given content; set by the builder.
  std::function<UpgradeElement&(platform::GameObject&, int32_t)> _cellTemplate;
  platform::Handle<platform::GameObject> _content;

  bool populated() const { return _populated; }

 protected:
  void Start() override;

 private:
  platform::Task PopulateWhenReady();

  bool _populated = false;
};

}  // namespace brickvale
