#include "game/ai/motion_watch.h"

#include <algorithm>
#include <cmath>

namespace ai {

namespace {
// Farther than this from where it was last frame, the object was moved, not flown.
constexpr float kJump = 1.0f;
}  // namespace

const MotionWatch::Seen* MotionWatch::Find(const Engine::GameObj* object) const {
    for (const Seen& seen : seen_)
        if (object && seen.object == object) return &seen;
    return nullptr;
}

void MotionWatch::See(Engine::GameObj* object, Engine::vec2 at, Engine::vec2 velocity) {
    if (!object) return;
    for (Seen& seen : seen_) {
        if (seen.object != object) continue;
        const Engine::vec2 moved = at - seen.at;
        const bool jumped = std::sqrt(moved.x * moved.x + moved.y * moved.y) > kJump;
        if (jumped) {
            seen.pace = velocity;
            seen.frames = 1;
        } else {
            ++seen.frames;
            const float weight = std::max(kPaceWeight, 1.0f / static_cast<float>(seen.frames));
            seen.pace = seen.pace + (velocity - seen.pace) * weight;
        }
        seen.at = at;
        seen.thisFrame = true;
        return;
    }
    seen_.push_back(Seen{Engine::ObjectRef(object), at, velocity, 1, true});
}

std::optional<Engine::vec2> MotionWatch::PaceOf(const Engine::GameObj* object) const {
    const Seen* seen = Find(object);
    if (!seen || seen->frames < kSettleFrames) return std::nullopt;
    return seen->pace;
}

void MotionWatch::NextFrame() {
    seen_.erase(std::remove_if(seen_.begin(), seen_.end(), [](const Seen& seen) { return !seen.thisFrame || !seen.object; }),
                seen_.end());
    for (Seen& seen : seen_) seen.thisFrame = false;
}

}  // namespace ai
