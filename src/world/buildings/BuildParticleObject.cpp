/*
 * Moves one shared particle burst onto a given object, fits it to that object's box collider and
 * plays it along with a scale punch. Callers reach it through Instance, which Awake sets and
 * OnDestroy clears if it still points here.
 */
#include "world/buildings/BuildParticleObject.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tweens.h"

namespace brickvale {

void BuildParticleObject::Awake() {
  Instance = this;
  if (!particles) particles = gameObject().GetComponentInChildren<ParticleBurst>(true);
}

void BuildParticleObject::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void BuildParticleObject::SetupParticle(platform::GameObject& parent) {
  const auto* box = parent.GetComponent<platform::BoxCollider>();
  if (!box || !particles) {
    platform::Log::Line("[BuildParticleObject] no box collider on " + parent.name() + ": no building effect");
    return;
  }
  particles->emissionCenter = box->center;
  // A box 10 wide gives an emission area 12 wide, reaching 1 past each side.
  particles->emissionSize = box->size * kEmissionGrowth;
  gameObject().SetParent(&parent);
  particles->Stop();
  Invoke("Play", kRestartSeconds, [this] {
    if (particles) particles->Play();
  });
  // The pop: the new building swells a little and settles, as if it had just been set down.
  platform::Tweens::KillAll(parent);
  // A punch cut short leaves the scale somewhere in between; without this reset the next one would
  // start from there.
  parent.transform().SetLocalScale({1, 1, 1});
  platform::Tweens::PunchScale(parent.transform(), {kPopScale, kPopScale, kPopScale}, kPopSeconds, 6, 0.6f);
}

}  // namespace brickvale
