#pragma once
// How high a flap carries the computer player's own bird, learnt by watching
// it: the vertical speed it loses each frame it does not flap (its fall) and
// the speed a flap adds. A person learns the same of a bird within a few
// flaps. With it a player holds a height by the top of its bob instead of
// flapping whenever it is below its goal, which carries a bird with a
// stronger flap further over the goal than a weaker one.

#include <optional>

namespace ai {

class RiseWatch {
public:
    // The bird's vertical speed as the last step left it (units a second) and
    // whether the player pressed flap for that step.
    void See(float speedY, bool flappedBefore);
    // The highest point above its present height a flap now would carry the
    // bird to, or nothing until both its fall and its flap have been seen.
    std::optional<float> RiseOfAFlap(float speedY) const;

private:
    std::optional<float> lastSpeed_;
    // Speed lost to the fall each frame, and gained by a flap (units a second).
    std::optional<float> fallPerFrame_, flapGain_;
};

}  // namespace ai
