/*
 * Keeps the bridge's cache in step with the platform and uploads finished runs. Start, regained
 * focus and a newly queued run can each lead to RequestBackgroundSync, which starts a sync only
 * when syncing is enabled, the host can be reached and the minimum interval has passed. The sync
 * fetches the documents one after another, then sends the queued runs. These steps share `cache`:
 * a fetch overwrites one of its documents, and an upload removes runs from the front of its queue.
 */
#include "platform/application.h"
#include "platform/core/json.h"
#include "platform/core/utc.h"
#include "platform/net/http.h"
#include "platform/net/network_interfaces.h"
#include "platform/net/url.h"
#include "platform/scene/time.h"
#include "platform_client/bridge/tavrimo_game_bridge.h"

namespace gravlin::TavrimoIntegration {
namespace {

Routine WaitFor(RoutineHandle other) {
    // Capturing `other` by reference is sound because a coroutine keeps its own copy of a by-value
    // parameter while it is suspended.
    co_await Until([&] { return !other.IsRunning(); });
}

}  // namespace

void TavrimoGameBridge::OnStart() {
    if (syncOnStart) RequestBackgroundSync();
}

void TavrimoGameBridge::OnFocus(bool focused) {
    if (focused && syncOnFocus) RequestBackgroundSync();
}

void TavrimoGameBridge::QueueRunResult(int score, const std::string& eventId, const std::string& vehicleName,
                                       const std::string& sourceScene) {
    // Queued and saved before the network is considered, so a run finished offline or within the
    // sync interval waits for a later sync. A score of -5 is queued as 0.
    cache.pendingRunResults.push_back({.eventId = eventId,
                                       .playerId = cachedProfile ? cachedProfile->playerId : "",
                                       .vehicleName = vehicleName,
                                       .score = std::max(0, score),
                                       .submittedUtc = FormatUtc(UtcNow()),
                                       .sourceScene = sourceScene,
                                       .clientVersion = std::string(Application::kVersion),
                                       .wasOfflineQueued = true});
    SaveCache();
    if (IsReachable()) RequestBackgroundSync();
}

bool TavrimoGameBridge::IsReachable() const {
    return NetworkInterfaces::CanReach(esportsBaseUrl);
}

void TavrimoGameBridge::RequestBackgroundSync() {
    if (!enableOnlineSync) return;
    if (!IsReachable()) {
        isOfflineMode = true;
        return;
    }
    // An offline request has returned above without moving this time, so it does not delay the
    // first sync once the network is back.
    if (Time::RealNow() < nextAllowedSyncTime) return;
    syncRoutine.Stop();
    syncRoutine = StartRoutine(SyncRoutine());
}

/// Each request runs as a routine of its own, so that it still stores its result when the sync is stopped.
Routine TavrimoGameBridge::SyncRoutine() {
    nextAllowedSyncTime = Time::RealNow() + minimumSyncIntervalSeconds;
    isOfflineMode = false;

    const auto fetch = [this](const std::string& baseUrl, const std::string& path, Document document) {
        return WaitFor(StartRoutine(FetchJson(Url::Combine(baseUrl, path), document)));
    };
    co_await fetch(oauthBaseUrl, mePath, &TavrimoPersistentCache::playerProfileJson);
    // Fills the same document as the request before it, so this answer wins when both succeed, and
    // the earlier one stays when this one fails.
    co_await fetch(esportsBaseUrl, playerProfilePath, &TavrimoPersistentCache::playerProfileJson);
    co_await fetch(esportsBaseUrl, activeEventPath, &TavrimoPersistentCache::activeEventJson);
    co_await fetch(soundsBaseUrl, activeSoundManifestPath, &TavrimoPersistentCache::activeSoundManifestJson);

    // A stopped sync's upload may still be in flight; a second one beside it would send its runs twice.
    co_await WaitFor(uploadRoutine);
    uploadRoutine = StartRoutine(SubmitPendingRunResults());
    co_await WaitFor(uploadRoutine);

    cache.lastSyncUtc = cache.lastValidatedUtc = FormatUtc(UtcNow());
    SaveCache();
}

Routine TavrimoGameBridge::FetchJson(std::string url, Document document) {
    const HttpResponse response = co_await Http::Send(HttpRequest::Get(url).WithBearer(cache.accessToken));
    if (!response.Succeeded() || response.body.empty()) co_return;
    cache.*document = response.body;
    HydrateFromCache();
    SaveCache();
}

Routine TavrimoGameBridge::SubmitPendingRunResults() {
    std::vector<TavrimoRunResultDto>& queue = cache.pendingRunResults;
    if (!enableOnlineSync || !IsReachable() || queue.empty()) co_return;
    // Counted before the wait because runs queued meanwhile go to the back. With 3 sent and 1
    // added during the upload, erasing the first 3 of 4 keeps the new one. A failed upload erases
    // nothing, so its runs go into the next batch.
    const auto sent = std::ssize(queue);
    const std::string batch = ToJson(RunResultBatchWrapper{queue});
    const std::string url = Url::Combine(esportsBaseUrl, submitRunResultPath);
    const HttpResponse response = co_await Http::Send(HttpRequest::PostJson(url, batch).WithBearer(cache.accessToken));
    if (!response.Succeeded()) co_return;
    queue.erase(queue.begin(), queue.begin() + sent);
    SaveCache();
}

}  // namespace gravlin::TavrimoIntegration
