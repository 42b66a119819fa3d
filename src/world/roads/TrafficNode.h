#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Task.h"

namespace brickvale {

// A point of a street being drawn by hand in the map editor, with the nodes it leads to. Nothing in
// the running game reads it: the generator writes the graph that RoadSystem holds.
class TrafficNode : public platform::Component {
 public:
  std::vector<platform::Handle<TrafficNode>> nextNodes;

  // A new node "Node" beside this one, at the same place, which becomes one of its next nodes a
  // frame later, once it has woken.
  void AddNode();

 private:
  platform::Task LinkNextFrame(platform::Handle<TrafficNode> added);
};

}  // namespace brickvale
