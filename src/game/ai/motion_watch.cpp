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
        seen.pace = jumped ? velocity : seen.pace + (velocity - seen.pace) * kPaceWeight;
        seen.at = at;
        seen.thisFrame = true;
        return;
    }
    seen_.push_back(Seen{Engine::ObjectRef(object), at, velocity, true});
}

Engine::vec2 MotionWatch::PaceOf(const Engine::GameObj* object, Engine::vec2 velocity) const {
    const Seen* seen = Find(object);
    return seen ? seen->pace : velocity;
}

void MotionWatch::NextFrame() {
    seen_.erase(std::remove_if(seen_.begin(), seen_.end(), [](const Seen& seen) { return !seen.thisFrame || !seen.object; }),
                seen_.end());
    for (Seen& seen : seen_) seen.thisFrame = false;
}

}  // namespace ai
