#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/Component.h"
#include "platform/Vector3.h"

namespace brickvale {

// A short burst of bricks and dust flung up from a box, falling back and shrinking away: the dust
// of a building going up. The pieces are children of its object, made once; the box is in the
// object's local space.
class ParticleBurst : public platform::Component {
 public:
  static constexpr int kPieces = 40;
  static constexpr float kOutwardSpeed = 7.0f;
  static constexpr float kGravity = 14.0f;
  static constexpr float kLongestLife = 1.1f;

  platform::Vector3 emissionCenter;
  platform::Vector3 emissionSize{1, 1, 1};

  // Flings every piece afresh from the box.
  void Play();
  // Hides every piece at once.
  void Stop();
  // Pieces still in the air.
  int Alive() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Piece {
    platform::GameObject* object = nullptr;
    platform::Vector3 velocity;
    float size = 0.0f;
    float life = 0.0f;
    float age = 0.0f;
  };

  float Draw(float low, float high);

  std::vector<Piece> _pieces;
  // Its own draws, so the dust never shifts the game's replayable random sequence.
  std::minstd_rand _random{20240611u};
};

}  // namespace brickvale
