// How high a computer player expects its own bird's flap to carry it: learnt
// from the bird's fall and from the speed a flap adds, so that a bird with a
// stronger flap is expected to rise further, and a push is not taken for
// either.

#include <gtest/gtest.h>

#include <optional>

#include "game/ai/rise_watch.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// A bird under gravity `fall` (units a second, each second) whose flap adds
// `gain` units a second, stepped as the physics steps it.
struct FlyingBird {
    float fall, gain;
    float speed = 0.0f;
    void Frame(bool flap) { speed += (flap ? gain : 0.0f) - fall * kStep; }
    // The height a flap now carries it up to, by stepping the frames.
    float RiseOfAFlap() const {
        float v = speed + gain - fall * kStep, climbed = 0.0f;
        while (v > 0.0f) {
            climbed += v * kStep;
            v -= fall * kStep;
        }
        return climbed;
    }
};

// Falls, flaps now and then, and the watch sees every frame's speed with
// whether the frame began with a flap.
void Fly(FlyingBird& bird, ai::RiseWatch& watch, int frames) {
    for (int k = 0; k < frames; ++k) {
        const bool flap = k % 40 == 20;
        bird.Frame(flap);
        watch.See(bird.speed, flap);
    }
}

struct FlapCase {
    float fall, gain;
};

class RiseOfAFlap : public ::testing::TestWithParam<FlapCase> {};

TEST_P(RiseOfAFlap, MatchesTheRiseTheBirdWouldMake) {
    FlyingBird bird{GetParam().fall, GetParam().gain};
    ai::RiseWatch watch;
    Fly(bird, watch, 200);
    for (float speed : {-4.0f, 0.0f, 2.0f}) {
        bird.speed = speed;
        const std::optional<float> rise = watch.RiseOfAFlap(speed);
        ASSERT_TRUE(rise.has_value());
        EXPECT_NEAR(*rise, bird.RiseOfAFlap(), 0.1f + 0.02f * bird.RiseOfAFlap()) << "speed " << speed;
    }
}

// The boss level's birds flap with 8 x 1.75 and 8 x 2.0 under the world's fall
// of 10; a stranger bird too.
INSTANTIATE_TEST_SUITE_P(Flaps, RiseOfAFlap,
                         ::testing::Values(FlapCase{10.0f, 14.0f}, FlapCase{10.0f, 16.0f}, FlapCase{20.0f, 6.0f}));

TEST(RiseWatchTest, AStrongerFlapIsExpectedToCarryTheBirdHigher) {
    FlyingBird weak{10.0f, 14.0f}, strong{10.0f, 16.0f};
    ai::RiseWatch weakWatch, strongWatch;
    Fly(weak, weakWatch, 200);
    Fly(strong, strongWatch, 200);
    const float weakRise = weakWatch.RiseOfAFlap(0.0f).value_or(0.0f);
    const float strongRise = strongWatch.RiseOfAFlap(0.0f).value_or(0.0f);
    EXPECT_GT(weakRise, 5.0f);
    // The rise goes with the square of the speed a flap adds: (16 / 14)^2.
    EXPECT_NEAR(strongRise / weakRise, (16.0f * 16.0f) / (14.0f * 14.0f), 0.05f);
}

TEST(RiseWatchTest, NothingIsExpectedBeforeBothTheFallAndAFlapWereSeen) {
    ai::RiseWatch watch;
    EXPECT_FALSE(watch.RiseOfAFlap(0.0f).has_value());
    FlyingBird bird{10.0f, 14.0f};
    for (int k = 0; k < 30; ++k) {
        bird.Frame(false);
        watch.See(bird.speed, false);
    }
    EXPECT_FALSE(watch.RiseOfAFlap(0.0f).has_value()) << "only the fall seen";
    bird.Frame(true);
    watch.See(bird.speed, true);
    EXPECT_TRUE(watch.RiseOfAFlap(0.0f).has_value());
}

TEST(RiseWatchTest, APushOrALandingIsTakenForNeitherTheFallNorAFlap) {
    FlyingBird bird{10.0f, 14.0f};
    ai::RiseWatch watch;
    Fly(bird, watch, 200);
    const float before = watch.RiseOfAFlap(0.0f).value_or(-1.0f);
    // Pecked upwards without a flap, then stopped dead on the floor.
    watch.See(bird.speed + 12.0f, false);
    watch.See(0.0f, false);
    watch.See(-30.0f, false);
    watch.See(-30.0f - 10.0f * kStep, false);
    EXPECT_NEAR(watch.RiseOfAFlap(0.0f).value_or(-1.0f), before, 0.01f * before);
}

}  // namespace
