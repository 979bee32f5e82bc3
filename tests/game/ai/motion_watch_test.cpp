// How a computer player sees a runner minion move: by its pace over the last
// frames, not by one frame's jittered speed; afresh after a jump (a minion sent
// in again) and for anything it did not see last frame, and not at all until
// it has watched it for a moment.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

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
    const std::optional<Engine::vec2> pace = watch.PaceOf(minion);
    ASSERT_TRUE(pace.has_value());
    EXPECT_NEAR(pace->x, -5.83f, 0.6f) << "the last frame alone said " << lastFrame.x;
    EXPECT_NEAR(pace->y, 0.0f, 1e-4f);
}

TEST_F(MotionWatchTest, APaceIsJudgedOnlyAfterAMomentAndNotByItsFirstFrame) {
    ASSERT_NE(minion, nullptr);
    // A minion just sent in at its fastest: its first frame is no guide to
    // its pace, so nothing is judged before the watch has seen a moment of it.
    const float speeds[] = {8.33f, 3.33f, 7.66f, 4.0f};
    for (int frame = 0; frame < ai::kSettleFrames - 1; ++frame) {
        Frame({-speeds[frame % 4], 0.0f});
        EXPECT_FALSE(watch.PaceOf(minion).has_value()) << "judged after " << frame + 1 << " frames";
    }
    Frame({-speeds[(ai::kSettleFrames - 1) % 4], 0.0f});
    const std::optional<Engine::vec2> pace = watch.PaceOf(minion);
    ASSERT_TRUE(pace.has_value());
    // Every frame so far counts alike: the first one's 8.33 does not linger.
    EXPECT_NEAR(pace->x, -5.83f, 0.35f);
}

TEST_F(MotionWatchTest, AJumpOrAnAbsenceStartsAfresh) {
    ASSERT_NE(minion, nullptr);
    for (int frame = 0; frame < 60; ++frame) Frame({-4.0f, 0.0f});
    ASSERT_TRUE(watch.PaceOf(minion).has_value());
    ASSERT_NEAR(watch.PaceOf(minion)->x, -4.0f, 0.05f);

    // Sent in again at the right edge: nothing of its last run counts, and
    // its new pace needs a new look.
    at = {15.0f, -3.0f};
    watch.NextFrame();
    watch.See(minion, at, {-8.0f, 0.0f});
    EXPECT_FALSE(watch.PaceOf(minion).has_value());
    for (int frame = 1; frame < ai::kSettleFrames; ++frame) Frame({-8.0f, 0.0f});
    ASSERT_TRUE(watch.PaceOf(minion).has_value());
    EXPECT_FLOAT_EQ(watch.PaceOf(minion)->x, -8.0f);

    // A frame without a look at it: it is forgotten.
    watch.NextFrame();
    watch.NextFrame();
    EXPECT_FALSE(watch.PaceOf(minion).has_value());
    watch.See(minion, at, {-6.5f, 0.0f});
    EXPECT_FALSE(watch.PaceOf(minion).has_value());
}

TEST_F(MotionWatchTest, SomethingNeverSeenHasNoPace) {
    EXPECT_FALSE(watch.PaceOf(minion).has_value());
    EXPECT_FALSE(watch.PaceOf(nullptr).has_value());
}

}  // namespace
