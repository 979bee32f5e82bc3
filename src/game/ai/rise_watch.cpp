#include "game/ai/rise_watch.h"

#include <cmath>

namespace ai {

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;
// A frame's change of speed outside these is a push, a landing or a respawn,
// not the fall or the flap.
constexpr float kMostFallPerFrame = 2.0f;
constexpr float kLeastFlapGain = 0.5f;
// Weight of a new sighting against what was seen before.
constexpr float kNewWeight = 0.2f;

void Blend(std::optional<float>& kept, float seen) {
    kept = kept ? *kept + (seen - *kept) * kNewWeight : seen;
}
}  // namespace

void RiseWatch::See(float speedY, bool flappedBefore) {
    if (!std::isfinite(speedY)) return;
    if (lastSpeed_) {
        const float change = speedY - *lastSpeed_;
        if (!flappedBefore && change < 0.0f && -change < kMostFallPerFrame) Blend(fallPerFrame_, -change);
        if (flappedBefore && fallPerFrame_ && change + *fallPerFrame_ > kLeastFlapGain)
            Blend(flapGain_, change + *fallPerFrame_);
    }
    lastSpeed_ = speedY;
}

std::optional<float> RiseWatch::RiseOfAFlap(float speedY) const {
    if (!fallPerFrame_ || !flapGain_ || *fallPerFrame_ <= 0.0f) return std::nullopt;
    const float speed = speedY + *flapGain_;
    if (speed <= 0.0f) return 0.0f;
    const float fall = *fallPerFrame_ / kFrameSeconds;  // units a second, each second
    return speed * speed / (2.0f * fall);
}

}  // namespace ai
