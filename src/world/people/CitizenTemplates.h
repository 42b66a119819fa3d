#pragma once

#include <string>
#include <vector>

#include "world/models/CitizenModels.h"

namespace platform {
class GameObject;
class NavMeshAgent;
}  // namespace platform

namespace brickvale {

// The templates the citizen pool copies: one arriving and one walking citizen of each figure (a man,
// a woman, a child), each a root with its citizen component, navigation agent, collider on the people
// layer and clip player, and the figure's body with its four limbs under it.
class CitizenTemplates {
 public:
  // Registers the templates (again, harmlessly) and returns their names, arriving ones first.
  static std::vector<std::string> RegisterArriving();
  static std::vector<std::string> RegisterWalking();
  // A citizen's figure of `kind` on `root`: the body and its limbs, the collider on the people layer,
  // the clip player, and the navigation agent, returned switched off and on every area.
  static platform::NavMeshAgent& BuildFigure(platform::GameObject& root, CitizenModels::Kind kind);
};

}  // namespace brickvale
