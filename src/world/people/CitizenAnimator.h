#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform {
class GameObject;
}

namespace brickvale {

// The clip player of a citizen figure: it poses the figure's child Body and the four limbs under it
// (LeftLeg, RightLeg, LeftArm, RightArm, each turning about its own origin) by the clip that plays,
// cross-fading from the pose it stood in. The running loop swings the limbs as fast and as far as the citizen
// moves, so the same clip reads as a walk, a run or a panicked dash. Clips: "run@loop", "damage", "sit",
// "sit_idle@loop", "stand" and "idle@loop".
class CitizenAnimator : public platform::Component {
 public:
  static constexpr float kDamageSeconds = 0.45f;
  static constexpr float kSitSeconds = 0.5f;

  // The figure's speed over the ground, world units a second: the stride of the running loop.
  float groundSpeed = 0.0f;

  // Starts `clip` from its beginning, blending from the current pose over `fadeSeconds`. An unknown
  // clip is logged and ignored.
  void CrossFade(std::string_view clip, float fadeSeconds = 0.1f);
  // A clip is playing: a loop always, a single clip until its end.
  bool IsPlaying() const;
  const std::string& Clip() const { return _clip; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Pose {
    float drop = 0.0f;  // how far the body sinks (sitting), in the figure's heights
    float lean = 0.0f;  // degrees, + forward
    float leftLeg = 0.0f, rightLeg = 0.0f, leftArm = 0.0f, rightArm = 0.0f;  // degrees, + forward
    float bob = 0.0f;

    static Pose Blend(const Pose& a, const Pose& b, float t);
  };
  enum class ClipId { Idle, Run, Damage, Sit, SitIdle, Stand };

  Pose Sample(ClipId clip, float time) const;
  void Apply(const Pose& pose);

  std::string _clip = "idle@loop";
  ClipId _id = ClipId::Idle;
  float _time = 0.0f;
  float _stridePhase = 0.0f;
  float _fade = 0.0f;
  float _fadeLength = 0.0f;
  Pose _from;
  Pose _current;
  platform::Handle<platform::GameObject> _body, _leftLeg, _rightLeg, _leftArm, _rightArm;
  float _hipHeight = 0.0f;
};

}  // namespace brickvale
