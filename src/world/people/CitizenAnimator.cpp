/*
 * Poses a citizen figure by arithmetic instead of stored animation. CrossFade picks a clip and
 * freezes the pose shown at that moment; each Update advances the clip time and the stride,
 * samples the clip into a Pose, blends it with the frozen one while the fade lasts, and Apply
 * writes the result to the body and limbs. The owner sets groundSpeed, which shapes the running
 * loop alone.
 */
#include "world/people/CitizenAnimator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"

namespace brickvale {
namespace {

// A stride at a walk is small and slow; at a run the legs reach far and turn over quickly.
constexpr float kStridesPerUnit = 0.55f;
constexpr float kMaxSwingDegrees = 55.0f;
// Degrees of leg swing per unit of speed: a speed of 2 swings 28 degrees, and the cap of 55 is met
// just under 4.
constexpr float kSwingPerSpeed = 14.0f;
constexpr float kSitDrop = 0.22f;

// A turn about the x axis alone: one sine and cosine, not Euler's three of each (a ring of citizens
// turns five parts each a frame).
platform::Quaternion Pitch(float degrees) {
  // A quaternion takes half the angle, hence 360 and not 180: 90 degrees gives pi/4.
  const float half = degrees * std::numbers::pi_v<float> / 360.0f;
  platform::Quaternion turn;
  turn.x = std::sin(half);
  turn.w = std::cos(half);
  return turn;
}

// Smoothstep, level at both ends, so sitting down starts and stops gently: 0.25 gives about 0.16,
// 0.5 gives 0.5. Times past the end hold at 1.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

CitizenAnimator::Pose CitizenAnimator::Pose::Blend(const Pose& a, const Pose& b, float t) {
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  return {mix(a.drop, b.drop),       mix(a.lean, b.lean),
          mix(a.leftLeg, b.leftLeg), mix(a.rightLeg, b.rightLeg),
          mix(a.leftArm, b.leftArm), mix(a.rightArm, b.rightArm),
          mix(a.bob, b.bob)};
}

void CitizenAnimator::Awake() {
  platform::GameObject* body = gameObject().FindChild("Body");
  if (!body) {
    platform::Log::Line("[CitizenAnimator] no Body under " + gameObject().name());
    return;
  }
  _body = body;
  _leftLeg = body->FindChild("LeftLeg");
  _rightLeg = body->FindChild("RightLeg");
  _leftArm = body->FindChild("LeftArm");
  _rightArm = body->FindChild("RightArm");
  // The hip height stands in for the figure's size when Apply scales the vertical movement.
  if (_leftLeg) _hipHeight = _leftLeg->transform().LocalPosition().y;
}

void CitizenAnimator::CrossFade(std::string_view clip, float fadeSeconds) {
  static constexpr std::pair<std::string_view, ClipId> kClips[] = {
      {"idle@loop", ClipId::Idle}, {"run@loop", ClipId::Run},          {"damage", ClipId::Damage},
      {"sit", ClipId::Sit},        {"sit_idle@loop", ClipId::SitIdle}, {"stand", ClipId::Stand}};
  const auto* found = std::find_if(std::begin(kClips), std::end(kClips),
                                   [clip](const auto& entry) { return entry.first == clip; });
  if (found == std::end(kClips)) {
    platform::Log::Line("[CitizenAnimator] no clip \"" + std::string(clip) + "\" on " + gameObject().name());
    return;
  }
  // The blend starts from the pose as last shown, even halfway through another fade, so a quick
  // change of clips does not jump. An unknown clip has returned before this and leaves the playing
  // one untouched.
  _from = _current;
  _clip = std::string(clip);
  _id = found->second;
  _time = 0.0f;
  _fade = 0.0f;
  _fadeLength = std::max(0.0f, fadeSeconds);
}

bool CitizenAnimator::IsPlaying() const {
  switch (_id) {
    case ClipId::Damage:
      return _time < kDamageSeconds;
    case ClipId::Sit:
    case ClipId::Stand:
      return _time < kSitSeconds;
    default:
      return true;
  }
}

CitizenAnimator::Pose CitizenAnimator::Sample(ClipId clip, float time) const {
  Pose pose;
  switch (clip) {
    case ClipId::Idle:
      pose.leftArm = pose.rightArm = 3.0f * std::sin(time * 2.0f);
      break;
    case ClipId::Run: {
      // The phase comes from _stridePhase, not from the clip time, so a change of speed alters the
      // pace without making the legs skip.
      const float swing = std::min(kMaxSwingDegrees, groundSpeed * kSwingPerSpeed);
      const float s = std::sin(_stridePhase);
      pose.leftLeg = swing * s;
      pose.rightLeg = -swing * s;
      // Each arm swings against the leg on its own side, at four fifths of its reach.
      pose.leftArm = -swing * 0.8f * s;
      pose.rightArm = swing * 0.8f * s;
      pose.lean = std::min(15.0f, groundSpeed * 3.0f);
      // The absolute cosine peaks twice a stride, as the legs pass each other, and is zero when
      // they are furthest apart.
      pose.bob = std::abs(std::cos(_stridePhase)) * std::min(0.05f, groundSpeed * 0.012f);
      break;
    }
    case ClipId::Damage: {
      // Knocked back with the arms thrown up, then upright again.
      const float k = std::sin(std::clamp(time / kDamageSeconds, 0.0f, 1.0f) * std::numbers::pi_v<float>);
      pose.lean = -25.0f * k;
      pose.leftArm = pose.rightArm = 150.0f * k;
      pose.leftLeg = 10.0f * k;
      break;
    }
    case ClipId::Sit:
    case ClipId::SitIdle:
    case ClipId::Stand: {
      float k = 1.0f;
      if (clip == ClipId::Sit) k = Smooth(time / kSitSeconds);
      // Standing up is sitting down played backwards, so it begins at the exact pose SitIdle
      // holds, apart from the arm's sway.
      if (clip == ClipId::Stand) k = 1.0f - Smooth(time / kSitSeconds);
      pose.drop = kSitDrop * k;
      pose.leftLeg = pose.rightLeg = 85.0f * k;
      pose.leftArm = pose.rightArm = 25.0f * k;
      if (clip == ClipId::SitIdle) pose.leftArm += 8.0f * std::sin(time * 3.0f);
      break;
    }
  }
  return pose;
}

void CitizenAnimator::Update() {
  const float dt = static_cast<float>(platform::Time::deltaTime());
  _time += dt;
  // One unit of ground turns the phase by 0.55 pi, so a full left and right cycle covers about 3.6
  // units. Wrapping at a whole turn keeps the float precise without a visible break.
  _stridePhase = std::fmod(_stridePhase + groundSpeed * kStridesPerUnit * std::numbers::pi_v<float> * dt,
                           2.0f * std::numbers::pi_v<float>);
  const Pose target = Sample(_id, _time);
  // A fade length of zero skips the blend and with it the division.
  if (_fade < _fadeLength) {
    _fade += dt;
    _current = Pose::Blend(_from, target, std::min(1.0f, _fade / _fadeLength));
  } else {
    _current = target;
  }
  Apply(_current);
}

void CitizenAnimator::Apply(const Pose& pose) {
  // Sitting gives a negative lift. With hips at 0.4 the scale is 1, so a full sit lowers the body
  // by 0.22; the floor of 0.1 covers a figure whose left leg was not found.
  const float lift = (pose.bob - pose.drop) * std::max(_hipHeight * 2.5f, 0.1f);
  if (_body) {
    _body->transform().SetLocalPosition({0, lift, 0});
    _body->transform().SetLocalRotation(Pitch(pose.lean));
  }
  auto swing = [](platform::GameObject* limb, float degrees) {
    // Limbs hang down from their origin while the body rises from its own, so the same turn would
    // carry them backwards; the minus makes positive degrees mean forward for both.
    if (limb) limb->transform().SetLocalRotation(Pitch(-degrees));
  };
  swing(_leftLeg.Get(), pose.leftLeg);
  swing(_rightLeg.Get(), pose.rightLeg);
  swing(_leftArm.Get(), pose.leftArm);
  swing(_rightArm.Get(), pose.rightArm);
}

}  // namespace brickvale
