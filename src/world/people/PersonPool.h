#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/RandomStream.h"
#include "platform/Subscription.h"
#include "platform/Vector3.h"

namespace brickvale {

class PersonObject;
class WalkingPersonObject;

// The citizens on the map, in two rings that survive scene loads: 800 arriving and 100 walking
// slots, each filled on first use from the templates in turn and reused for ever after (the oldest
// is taken over when all are out). It sends an arriving citizen from a random tram start point for
// every person the population announces, a walker when a house asks, hides everyone at a change of
// city or a prestige, and applies the "Collisions" setting to every citizen it has made.
class PersonPool : public platform::Component {
 public:
  static inline PersonPool* Instance = nullptr;
  static constexpr size_t kPeople = 800;
  static constexpr size_t kWalkingPeople = 100;

  PersonPool(std::vector<std::string> personTemplates, std::vector<std::string> walkingPersonTemplates);

  std::vector<std::string> _personTemplates;
  std::vector<std::string> _walkingPersonTemplates;
  std::array<PersonObject*, kPeople> People{};
  std::array<WalkingPersonObject*, kWalkingPeople> WalkingPeople{};
  int32_t _personCounter = -1;
  int32_t _walkigPersonCounter = -1;
  int32_t _currentPersonTemplate = -1;
  int32_t _currentWalkingPersonTemplate = -1;
  std::vector<platform::Vector3> _startPoints;

  // A citizen arrives for the house with that ID; nothing while the city has no tram start point.
  void SpawnPerson(int32_t houseId);
  // A citizen of that house goes shopping at a random built business; nothing while none is built.
  void SpawnWalkingPerson(int32_t houseId);
  // The next slot of each ring, made on first use. A slot still out is taken over: an arriving
  // citizen still on its way stops counting as running first. Null, with a log line, when the
  // template makes no citizen.
  PersonObject* NextPerson();
  WalkingPersonObject* NextWalkingPerson();
  // Every citizen of both rings out of sight, without the bookkeeping of an arrival.
  void HideAll();

  // What the citizens draw their pace, tram start, store and outings from: a stream of their own,
  // so that neither the game's rules nor the other movers of the city change what they draw.
  static platform::RandomStream& Dice();

  // Citizens shown now: arriving (on the way, stepping in or going back) and walking.
  int ArrivingCount() const;
  int WalkingCount() const;
  // How many slots have been made: what memory the rings hold.
  int MadeCount() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void CopyStartPoints();
  void ApplyCollisions();
  static bool CollisionsOn();

  std::vector<platform::Subscription> _subscriptions;
};

}  // namespace brickvale
