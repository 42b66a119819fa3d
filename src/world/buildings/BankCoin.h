#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Task.h"

namespace platform {
class GameObject;
}

namespace brickvale {

// The coin that calls the player to the bank. A newcomer to the first city does not see it until the
// town has grown past kPopulation citizens; after that, in later cities or after a prestige, it stays.
class BankCoin : public platform::Component {
 public:
  static constexpr double kPopulation = 1000.0;

  explicit BankCoin(platform::GameObject* coin) : _coin(coin) {}

  platform::Handle<platform::GameObject> _coin;

 protected:
  void Start() override;

 private:
  static bool Shown();
  platform::Task WaitForTown();
};

}  // namespace brickvale
