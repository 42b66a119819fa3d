/*
 * Adds nodes to a street drawn by hand: the node is created at once, and a coroutine on the
 * existing node links it a frame later.
 */
#include "world/roads/TrafficNode.h"

#include "platform/GameObject.h"
#include "platform/TaskWaits.h"

namespace brickvale {

void TrafficNode::AddNode() {
  platform::GameObject* parent = gameObject().Parent();
  platform::GameObject& node = parent ? parent->CreateChild("Node") : platform::GameObject::Create("Node");
  node.transform().SetPosition(transform().Position());
  StartCoroutine(LinkNextFrame(platform::Handle<TrafficNode>(&node.AddComponent<TrafficNode>())));
}

platform::Task TrafficNode::LinkNextFrame(platform::Handle<TrafficNode> added) {
  co_await platform::NextFrame{};
  // Nothing is linked if the handle has become empty during the wait.
  if (added) nextNodes.push_back(added);
}

}  // namespace brickvale
