#pragma once
// How a player sees things move: over a moment, not frame by frame. A runner
// minion's speed is drawn afresh every frame (between about 3 and 8 units a
// second), so one frame's velocity is a poor guess of where it will be in a
// second; a person judges its steady pace, and a skill aimed by that pace
// meets it.

#include <optional>
#include <vector>

#include "api/maths.h"
#include "api/object_ref.h"

namespace ai {

class MotionWatch {
public:
    // This frame's look at `object`, which is at `at` moving at `velocity`.
    // An object not seen last frame, or one that jumped (sent back to its
    // start), is judged afresh from this frame.
    void See(Engine::GameObj* object, Engine::vec2 at, Engine::vec2 velocity);
    // Its pace once it has been watched long enough to judge it; none for an
    // object not seen last frame or seen only for a moment (a minion just sent
    // in shows nothing but its first frames' jittered speeds).
    std::optional<Engine::vec2> PaceOf(const Engine::GameObj* object) const;
    // Starts a new frame: what is not seen again in it is forgotten.
    void NextFrame();

private:
    struct Seen {
        Engine::ObjectRef object;
        Engine::vec2 at;
        Engine::vec2 pace;
        int frames = 1;  // seen in a row, since it was first seen or jumped
        bool thisFrame = false;
    };
    const Seen* Find(const Engine::GameObj* object) const;

    std::vector<Seen> seen_;
};

// The share of each new frame's velocity in the pace: about the last
// quarter of a second counts. Until it has been seen for 1 / kPaceWeight
// frames every frame counts alike, so the first frame's speed carries no
// more weight than the others.
constexpr float kPaceWeight = 0.1f;

// The frames a pace takes to judge: a quarter of a second.
constexpr int kSettleFrames = 15;

}  // namespace ai
