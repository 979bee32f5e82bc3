#include "game/runner/l4_checkpoint.h"

#include <cmath>
#include <string>

#include "api/bodies.h"
#include "api/drawing.h"
#include "game/birds/bird.h"
#include "game/runner/score_anchor.h"

REGISTER_SCRIPT("L4Checkpoint", L4Checkpoint);

namespace {
const api::ObjectName kPlayer{"Player"};
const api::ObjectName kPlayer2{"Player2"};
const api::ObjectName kLeftBound{"LeftBound"};
const api::ArchetypeName kEagleBottom{"CheckpointEagleBottom"};
const api::ArchetypeName kEagleTop{"CheckpointEagleTop"};
const api::SoundEvent kCleared{"event:/Checkpoint_Cleared"};

const api::vec2 kParking{165.0f, -100.0f};
const api::vec2 kResetParking{270.0f, -40.0f};
constexpr float kEagleBottomY = -8.3f;
constexpr float kEagleTopY = 7.5f;
constexpr uint32_t kPrizeGreen = 0xFF00FC7C;
constexpr uint32_t kClaimedTint = 0x99FFFFFF;
// Fronts closer than this reached the gate together.
constexpr float kDeadHeat = 1e-3f;

Engine::GameObj* SpawnEagle(const char* archetype) {
    Engine::GameObj* eagle = api::Spawn(archetype, kParking.x, kParking.y);
    if (!eagle) return nullptr;
    api::SetPosition(eagle, kParking);
    if (Engine::graphics::Animator* animator = api::AnimatorOf(eagle)) {
        animator->frameTime = 0.1f;
        animator->playing = true;
    }
    if (Engine::graphics::Renderable2D* sprite = eagle->GetSprite()) sprite->SetFrame(1, 5);
    return eagle;
}
// The front of a bird's body: the gate comes at the birds from the right.
float FrontOf(const Engine::GameObj* bird) {
    const Engine::Collider* body = api::ColliderOf(bird);
    return api::Position(bird).x + (body ? std::fabs(body->width) * 0.5f : 0.0f);
}

bool FurtherThrough(const Engine::GameObj* bird, const Engine::GameObj* rival) {
    if (!rival) return true;
    const float lead = FrontOf(bird) - FrontOf(rival);
    if (std::fabs(lead) > kDeadHeat) return lead > 0.0f;
    return api::Rand() % 2 == 0;
}
}  // namespace

void L4Checkpoint::Init() {
    player1 = api::Find(kPlayer);
    player2 = api::Find(kPlayer2);
    payout = std::make_unique<runner::FlyingPrize>(kParking, kPrizeGreen);
    eagleBottom = SpawnEagle(kEagleBottom);
    eagleTop = SpawnEagle(kEagleTop);
}

void L4Checkpoint::Send(api::vec2 from, float newSpeed, int32_t newPrize) {
    api::SetPosition(owner, from);
    speed = newSpeed;
    prize = newPrize;
}

void L4Checkpoint::Update(float dt) {
    claimedThisStep = false;
    if (resetPending) {
        api::SetPosition(owner, kResetParking);
        speed = 0.0f;
        api::SetColor(owner, 0xFFFFFFFF);
        claimed = false;
        resetPending = false;
    } else {
        const api::vec2 at = api::Position(owner);
        api::SetPosition(eagleBottom.Get(), {at.x, kEagleBottomY});
        api::SetPosition(eagleTop.Get(), {at.x, kEagleTopY});
        api::SetPosition(owner, {at.x - speed * dt, at.y});
    }
    if (payout && payout->Update(dt)) birds::Bird::Of(claimer.Get()).AddScore(prize);
}

void L4Checkpoint::OnCollisionEnter(Engine::GameObj* other) {
    if (!other) return;
    if (other->name == kLeftBound.c_str()) {
        resetPending = true;
        return;
    }
    if (!birds::IsBirdObject(other)) return;
    if (claimed) {
        // Both birds reached the gate in the same step. Their contacts come
        // in the physics' order, not by who is ahead, so the bird further
        // through the gate takes it, and a coin decides a dead heat.
        if (claimedThisStep && claimer != other && FurtherThrough(other, claimer.Get())) Claim(other);
        return;
    }
    Claim(other);
    api::Play(kCleared);
}

void L4Checkpoint::Claim(Engine::GameObj* bird) {
    claimed = true;
    claimedThisStep = true;
    claimer = bird;
    api::SetColor(owner, kClaimedTint);
    if (payout) payout->Launch(std::to_string(prize), api::Position(owner), runner::ScoreAnchorOf(bird));
}
