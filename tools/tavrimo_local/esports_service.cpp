/*
 * Answers the game's esports and sound requests on the local server. Runs are stored with the
 * signed-in driver, and the profile is worked out from them at each request, so no totals have to
 * be kept in step. The event and sound replies need no sign-in. The handlers hold the accounts by
 * reference, so these must outlive the server's use of them.
 */
#include "tavrimo_local/esports_service.h"

#include <climits>

#include "platform/core/log.h"
#include "platform/core/utc.h"
#include "platform_client/bridge/platform_documents.h"

namespace gravlin::TavrimoLocal {
namespace {

using namespace TavrimoIntegration;

constexpr const char* kFeaturedEvent = "midnight_spin_fest";
constexpr std::array kTips{
    "Hold the slide: the longer a drift lasts, the higher the multiplier climbs.",
    "Shave the tyre wall while you are sideways for a near-miss bonus.",
    "Flick from one side to the other without straightening up. Variety pays.",
};

TavrimoPlayerProfileDto ProfileOf(const Driver& driver) {
    TavrimoPlayerProfileDto profile{
        .playerId = driver.id, .userId = driver.id, .displayName = driver.name, .region = "local", .status = "active"};
    for (const TavrimoRunResultDto& run : driver.runs) {
        // Adds no more than the room left below INT_MAX: at 2147483000 a run of 1000 adds 647.
        // This relies on scores not being negative, which TakeRuns enforces.
        profile.lifetimeScore += std::min(run.score, INT_MAX - profile.lifetimeScore);
        profile.bestRunScore = std::max(profile.bestRunScore, run.score);
        // The run received last decides the vehicle.
        profile.selectedVehicleName = run.vehicleName;
    }
    return profile;
}

Reply TakeRuns(Accounts& accounts, const Request& request) {
    Driver& driver = accounts.Authenticate(request);
    const std::vector<TavrimoRunResultDto> runs = BodyOf<RunResultBatchWrapper>(request).results;
    // The whole batch is checked before anything is stored, so one bad run refuses them all and a
    // corrected batch can be sent again without duplicates.
    if (std::ranges::any_of(runs, [](const auto& run) { return run.score < 0 || !ParseUtc(run.submittedUtc); }))
        throw Refusal{400, "BAD_RUN", "A run needs a score from 0 and the time at which it ended."};
    for (const TavrimoRunResultDto& run : runs) {
        driver.runs.push_back(run);
        Log::Info("[TavrimoLocal] Run received from {}: {} points.", driver.id, run.score);
    }
    accounts.Save();
    return {};
}

Reply FeaturedEvent(const Request&) {
    // The tip changes with the minute: minutes 10, 11 and 12 pick tips 1, 2 and 0.
    const auto minute = std::chrono::floor<std::chrono::minutes>(UtcNow()).time_since_epoch().count();
    return Reply::Json(TavrimoEventManifestDto{.eventId = kFeaturedEvent,
                                               .eventName = "Midnight Spin Fest",
                                               .status = "active",
                                               .loadingTip = kTips[minute % kTips.size()],
                                               .rulesVersion = "v1"});
}

Reply SoundManifest(const Request&) {
    return Reply::Json(
        TavrimoSoundManifestDto{.eventId = kFeaturedEvent, .gameplayTrackId = kFeaturedEvent, .loopMode = "loop"});
}

}  // namespace

void AddEsportsService(WebServer& server, Accounts& accounts) {
    server.Get("/api/v1/esports/player/profile",
               [&accounts](const Request& request) { return Reply::Json(ProfileOf(accounts.Authenticate(request))); });
    // std::ref matters here, because bind_front would otherwise copy the accounts and runs would
    // go into the copy.
    server.Post("/api/v1/esports/run/result", std::bind_front(TakeRuns, std::ref(accounts)));
    server.Get("/api/v1/esports/events/active", FeaturedEvent);
    server.Get("/api/v1/sounds/manifest", SoundManifest);
}

}  // namespace gravlin::TavrimoLocal
