// How a computer player sees a runner minion move: by its pace over the last
// frames, not by one frame's jittered speed; afresh after a jump (a minion sent
// in again) and for anything it did not see last frame.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "api/script_api.h"
#include "game/ai/motion_watch.h"
#include "support/headless_engine.h"
#include "support/scratch_dir.h"

namespace {

class MotionWatchTest : public ::testing::Test {
protected:
    MotionWatchTest() {
        dir.CopyGameData(false);
        engine = std::make_unique<TestSupport::HeadlessEngine>();
        engine->OpenLevel("Level4", 1);
        engine->Step();
        minion = api::Spawn("Minion", 10.0f, 2.0f);
    }

    // One frame: the minion moved on by `velocity` and was seen there.
    void Frame(Engine::vec2 velocity) {
        at = at + velocity * (1.0f / 60.0f);
        watch.NextFrame();
        watch.See(minion, at, velocity);
    }

    TestSupport::ScratchDir dir;
    std::unique_ptr<TestSupport::HeadlessEngine> engine;
    Engine::GameObj* minion = nullptr;
    Engine::vec2 at{10.0f, 2.0f};
    ai::MotionWatch watch;
};

TEST_F(MotionWatchTest, AJitteredSpeedIsSeenAsItsSteadyPace) {
    ASSERT_NE(minion, nullptr);
    // The runner's minions draw their speed afresh each frame; here between
    // two speeds whose mean is 5.83 to the left.
    const float speeds[] = {3.33f, 8.33f, 4.0f, 7.66f};
    for (int frame = 0; frame < 120; ++frame) Frame({-speeds[frame % 4], 0.0f});
    const Engine::vec2 lastFrame{-speeds[119 % 4], 0.0f};
    const Engine::vec2 pace = watch.PaceOf(minion, lastFrame);
    EXPECT_NEAR(pace.x, -5.83f, 0.6f) << "the last frame alone said " << lastFrame.x;
    EXPECT_NEAR(pace.y, 0.0f, 1e-4f);
}

TEST_F(MotionWatchTest, AJumpOrAnAbsenceStartsAfresh) {
    ASSERT_NE(minion, nullptr);
    for (int frame = 0; frame < 60; ++frame) Frame({-4.0f, 0.0f});
    ASSERT_NEAR(watch.PaceOf(minion, {}).x, -4.0f, 0.05f);

    // Sent in again at the right edge: nothing of its last run counts.
    at = {15.0f, -3.0f};
    watch.NextFrame();
    watch.See(minion, at, {-8.0f, 0.0f});
    EXPECT_FLOAT_EQ(watch.PaceOf(minion, {}).x, -8.0f);

    // A frame without a look at it: it is forgotten, and the frame's own
    // velocity is all there is.
    watch.NextFrame();
    watch.NextFrame();
    EXPECT_FLOAT_EQ(watch.PaceOf(minion, {-6.5f, 0.0f}).x, -6.5f);
}

TEST_F(MotionWatchTest, SomethingNeverSeenIsJudgedByItsVelocity) {
    EXPECT_FLOAT_EQ(watch.PaceOf(minion, {-3.0f, 1.0f}).x, -3.0f);
    EXPECT_FLOAT_EQ(watch.PaceOf(nullptr, {-3.0f, 1.0f}).y, 1.0f);
}

}  // namespace
