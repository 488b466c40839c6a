#include "gameplay/cameras/chase_framing.h"

#include "platform/physics/collider.h"

namespace gravlin {
namespace {

/// Where the camera stands for one mood, in m.
struct Stand {
    float behindTail;
    float aboveRoof;
};

constexpr Stand kCruising{3.3f, 0.95f};
constexpr Stand kNearMiss{2.2f, 0.35f};
constexpr Stand kBurnout{3.6f, 0.15f};
constexpr float kAimShareOfHeight = 0.9f;
/// A tall back hides the road, so the camera stands further off and higher: m for each m of height above a saloon's.
constexpr float kSaloonHeight = 1.4f;
constexpr float kBackOffWhenTall = 1.6f;
constexpr float kClimbWhenTall = 0.6f;
/// The camera backs away from the school bus by itself; most of that is the room that its size needs anyway.
constexpr float kBusExtrasCounted = 0.8f;

}  // namespace

void ChaseFraming::OnAfterFrame() {
    CameraSmoothFollow* follow = Object().Get<CameraSmoothFollow>();
    if (!follow || !follow->IsLive() || !follow->target || follow->target.Get() == framed.Get()) return;
    framed = follow->target;
    Fit(*follow);
    follow->SnapBehindTarget();
}

void ChaseFraming::Fit(CameraSmoothFollow& follow) {
    const BoxCollider* hull = follow.target->Get<BoxCollider>();
    if (!hull) return;
    const float tail = hull->size.z / 2 - hull->center.z;
    const float roof = hull->size.y / 2 + hull->center.y;
    const float tallness = std::max(0.0f, roof - kSaloonHeight);
    Vec2 base = Vec2{tail, roof} + Vec2{kBackOffWhenTall, kClimbWhenTall} * tallness;
    if (follow.IsCurrentVehicleBus()) base -= kBusExtrasCounted * Vec2{follow.busExtraDistance, follow.busExtraHeight};

    const auto place = [&](const Stand& stand, float& distance, float& height) {
        distance = base.x + stand.behindTail;
        height = base.y + stand.aboveRoof;
    };
    place(kCruising, follow.distance, follow.height);
    place(kNearMiss, follow.nearMissZoomDistance, follow.nearMissZoomHeight);
    place(kBurnout, follow.burnoutDistance, follow.burnoutHeight);
    follow.aimHeight = kAimShareOfHeight * roof;
}

}  // namespace gravlin
