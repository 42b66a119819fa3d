#pragma once

#include <string>
#include <vector>

namespace brickvale {

// The templates the citizen pool copies: one arriving and one walking citizen of each figure (a man,
// a woman, a child), each a root with its citizen component, navigation agent, collider on the people
// layer and clip player, and the figure's body with its four limbs under it.
class CitizenTemplates {
 public:
  // Registers the templates (again, harmlessly) and returns their names, arriving ones first.
  static std::vector<std::string> RegisterArriving();
  static std::vector<std::string> RegisterWalking();
};

}  // namespace brickvale
