/*
 * Assembles citizens from a body mesh and four limb meshes, and registers one builder per figure
 * under a name that can later be instantiated. Each registered builder works on the root it is
 * handed: it lays out the figure with collider, agent and animator, then adds the citizen
 * component, arriving or walking, as the last step. The two kinds of template differ only in that
 * component and in the name prefix.
 */
#include "world/people/CitizenTemplates.h"

#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "world/WorldLayers.h"
#include "world/models/CitizenModels.h"
#include "world/navigation/PathData.h"
#include "world/people/CitizenAnimator.h"
#include "world/people/PersonObject.h"
#include "world/people/WalkingPersonObject.h"

namespace brickvale {
namespace {

using Kind = CitizenModels::Kind;
using Part = CitizenModels::Part;

struct Figure {
  Kind kind;
  const char* name;
  bool female;
};
constexpr Figure kFigures[] = {
    {Kind::Man, "Man", false}, {Kind::Woman, "Woman", true}, {Kind::Child, "Child", false}};

constexpr float kColliderRadius = 0.35f;
constexpr float kAgentRadius = 0.2f;

void AddPart(platform::GameObject& parent, const char* name, Kind kind, Part part, platform::Vector3 at) {
  platform::GameObject& object = parent.CreateChild(name);
  object.transform().SetLocalPosition(at);
  object.AddComponent<platform::MeshRenderer>().mesh = CitizenModels::Build(kind, part);
}

template <typename Citizen>
void BuildCitizen(platform::GameObject& root, const Figure& figure) {
  // BuildFigure leaves the agent's area mask alone, so these citizens get PathData's mask here, on
  // the agent it returns.
  CitizenTemplates::BuildFigure(root, figure.kind).areaMask = PathData::kAreaMask;
  root.AddComponent<Citizen>(figure.female);
}

// Names come back in the order of kFigures, with prefix and figure joined by a dot:
// "ArrivingCitizen" and "Man" give "ArrivingCitizen.Man".
template <typename Citizen>
std::vector<std::string> Register(const char* prefix) {
  std::vector<std::string> names;
  for (const Figure& figure : kFigures) {
    std::string name = std::string(prefix) + "." + figure.name;
    platform::Templates::Register(
        name, [figure](platform::GameObject& root) { BuildCitizen<Citizen>(root, figure); });
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace

platform::NavMeshAgent& CitizenTemplates::BuildFigure(platform::GameObject& root, Kind kind) {
  root.SetLayer(WorldLayers::kPerson);
  const CitizenModels::Joints joints = CitizenModels::JointsOf(kind);
  platform::GameObject& body = root.CreateChild("Body");
  body.AddComponent<platform::MeshRenderer>().mesh = CitizenModels::Build(kind, Part::Body);
  // Limbs hang under the body, so they move with it. Left and right use the same mesh and differ
  // only in the sign of x.
  AddPart(body, "LeftLeg", kind, Part::Leg, {-joints.legSide, joints.hipHeight, 0});
  AddPart(body, "RightLeg", kind, Part::Leg, {joints.legSide, joints.hipHeight, 0});
  AddPart(body, "LeftArm", kind, Part::Arm, {-joints.armSide, joints.shoulderHeight, 0});
  AddPart(body, "RightArm", kind, Part::Arm, {joints.armSide, joints.shoulderHeight, 0});
  auto& collider = root.AddComponent<platform::SphereCollider>();
  // With shoulders at 1.0 the sphere's centre is at 0.7 and, with a radius of 0.35, it spans
  // heights 0.35 to 1.05. The agent's height below would be 1.5.
  collider.center = {0, joints.shoulderHeight * 0.7f, 0};
  collider.radius = kColliderRadius;
  auto& agent = root.AddComponent<platform::NavMeshAgent>();
  agent.radius = kAgentRadius;
  agent.height = joints.shoulderHeight * 1.5f;
  agent.SetEnabled(false);
  root.AddComponent<CitizenAnimator>();
  return agent;
}

std::vector<std::string> CitizenTemplates::RegisterArriving() {
  return Register<PersonObject>("ArrivingCitizen");
}

std::vector<std::string> CitizenTemplates::RegisterWalking() {
  return Register<WalkingPersonObject>("WalkingCitizen");
}

}  // namespace brickvale
