/*
 * Runs a TavrimoGameBridge with no service, with a FaultyService whose answers are scripted, or
 * with LocalServices. The checks compare its cache in memory, the cache file on disk and the calls
 * a service has recorded. Uploads and downloads go on while frames run, so a test that syncs must
 * wait with RunInRealTimeUntil before it checks the outcome.
 */
#include <signal.h>
#include <sys/wait.h>

#include "platform/core/json.h"
#include "platform/os/paths.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform_client/bridge/tavrimo_game_bridge.h"
#include "support/engine_test.h"
#include "support/faulty_service.h"
#include "support/local_services.h"

namespace gravlin::TavrimoIntegration {
namespace {

constexpr const char* kUploadPath = "/api/v1/esports/run/result";

std::filesystem::path CacheFile() {
    return Paths::Data() / "tavrimo_cache.json";
}

// Reads the file itself and not the bridge's memory, so it shows what a later start would find. A
// missing file and one that does not parse both give nullopt.
std::optional<TavrimoPersistentCache> StoredCache() {
    const Result<std::string> text = Files::Read(CacheFile());
    const Result<TavrimoPersistentCache> cache = text ? FromJson<TavrimoPersistentCache>(*text) : Failure{""};
    return cache ? std::optional(*cache) : std::nullopt;
}

// Automatic syncs are off and the minimum interval is zero, so a sync starts when a test causes
// it. Without a URL the bridge keeps its default addresses, so such tests also turn
// enableOnlineSync off before queueing.
TavrimoGameBridge& StartBridge(const std::string& baseUrl = "") {
    TavrimoGameBridge& bridge = Scene::CreateWith<TavrimoGameBridge>("TavrimoGameBridge");
    bridge.syncOnStart = bridge.syncOnFocus = false;
    bridge.minimumSyncIntervalSeconds = 0;
    if (!baseUrl.empty()) bridge.oauthBaseUrl = bridge.esportsBaseUrl = bridge.soundsBaseUrl = baseUrl;
    return bridge;
}

std::vector<int> ScoresSentIn(const FaultyService::Call& upload) {
    const Result<RunResultBatchWrapper> batch = FromJson<RunResultBatchWrapper>(upload.body);
    std::vector<int> scores;
    for (const TavrimoRunResultDto& run : batch ? batch->results : std::vector<TavrimoRunResultDto>{})
        scores.push_back(run.score);
    return scores;
}

using BridgeTest = EngineTest;

TEST_F(BridgeTest, ACacheThatCannotBeReadIsSetAsideBeforeTheNextSave) {
    const std::string damaged = R"({"pendingRunResults": [{"score": 9100, "eventId": "ev)";
    ASSERT_TRUE(Files::Write(CacheFile(), damaged));
    TavrimoGameBridge& bridge = StartBridge();
    bridge.enableOnlineSync = false;
    EXPECT_TRUE(log.Has("TavrimoGameBridge cache load failed: "));

    // The score of -5 is stored as 0. The saved list then holds this run alone, since nothing of
    // the damaged file's 9100 run is carried over.
    bridge.QueueRunResult(-5, "kuwadzana_night", "Gusheshe", "Systems_Prototype");
    EXPECT_EQ(*Files::Read(CacheFile().string() + ".damaged"), damaged);
    const auto stored = StoredCache();
    ASSERT_TRUE(stored && stored->pendingRunResults.size() == 1);
    const TavrimoRunResultDto& run = stored->pendingRunResults[0];
    EXPECT_EQ(run.score, 0);
    EXPECT_EQ(run.playerId, "");
    EXPECT_TRUE(run.wasOfflineQueued);
}

TEST_F(BridgeTest, SendsOneUploadAtATimeAndNeverARunTwice) {
    FaultyService service;
    service.Answer(kUploadPath, {.delay = std::chrono::milliseconds(600)});
    TavrimoGameBridge& bridge = StartBridge(service.Url());

    bridge.QueueRunResult(1, "", "", "");
    ASSERT_TRUE(RunInRealTimeUntil([&] { return service.CountCalls(kUploadPath) == 1; }, 5));
    // A second sync starts while the first upload is still on its way.
    bridge.QueueRunResult(2, "", "", "");
    ASSERT_TRUE(RunInRealTimeUntil([&] { return bridge.Cache().pendingRunResults.empty(); }, 10));
    // The condition is never true, so this just leaves half a second for a repeated upload to show
    // up.
    RunInRealTimeUntil([] { return false; }, 0.5);

    std::vector<FaultyService::Call> uploads = service.Calls();
    std::erase_if(uploads, [](const auto& call) { return call.target != kUploadPath; });
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(ScoresSentIn(uploads[0]), std::vector{1});
    EXPECT_EQ(ScoresSentIn(uploads[1]), std::vector{2});

    service.Answer(kUploadPath, {.status = 500});
    bridge.QueueRunResult(3, "", "", "");
    // The call may be counted before its failure has been dealt with, so the wait also needs
    // IsSyncing to turn false.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return service.CountCalls(kUploadPath) == 3 && !bridge.IsSyncing(); }, 5));
    EXPECT_EQ(bridge.Cache().pendingRunResults.size(), 1u);
    EXPECT_EQ(StoredCache()->pendingRunResults.size(), 1u);
}

TEST_F(BridgeTest, DocumentsThatCannotBeReadLeaveNoRecordAndOthersStand) {
    FaultyService service;
    service.Answer("/api/v1/me", {.body = R"({"status": "ok", "user": {"id": "u-7", "name": "Farai"}})"});
    service.Answer("/api/v1/esports/player/profile", {.status = 500});
    // The number in eventId makes the whole event unreadable, so its loadingTip is lost too,
    // although the text itself stays in the cache.
    service.Answer("/api/v1/esports/events/active", {.body = R"({"eventId": 12, "loadingTip": "Hold it"})"});
    service.Answer("/api/v1/sounds/manifest", {.body = "{\"eventId\": "});
    TavrimoGameBridge& bridge = StartBridge(service.Url());
    bridge.RequestBackgroundSync();
    ASSERT_TRUE(RunInRealTimeUntil([&] { return !bridge.IsSyncing(); }, 10));

    // The e-sports profile failed, so the user document's text is the profile.
    ASSERT_TRUE(bridge.CachedProfile());
    // That text has its id under user and no playerId at the top, so the profile exists with an
    // empty id.
    EXPECT_EQ(bridge.CachedProfile()->playerId, "");
    EXPECT_FALSE(bridge.ActiveEvent());
    EXPECT_EQ(bridge.Cache().activeEventJson, R"({"eventId": 12, "loadingTip": "Hold it"})");
    EXPECT_FALSE(bridge.TryGetLoadingTip());
    EXPECT_FALSE(bridge.ActiveSoundManifest());
    EXPECT_EQ(bridge.Cache().activeSoundManifestJson, "{\"eventId\": ");
    EXPECT_FALSE(bridge.Cache().lastSyncUtc.empty());
}

TEST_F(BridgeTest, KillingTheGameLosesNoQueuedRun) {
    TavrimoGameBridge& bridge = StartBridge();
    bridge.enableOnlineSync = false;
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        close(reports[0]);
        for (int run = 1;; ++run) {
            bridge.QueueRunResult(run, "event", "car", "scene");
            // The number goes out only after QueueRunResult has returned, so each number read
            // stands for a run that must already be on disk.
            if (write(reports[1], &run, sizeof run) != sizeof run) _exit(1);
        }
    }
    // The parent must drop its own write end, or the draining loop below would block instead of
    // meeting the end of the pipe.
    close(reports[1]);
    int queued = 0;
    while (queued < 40) ASSERT_EQ(read(reports[0], &queued, sizeof queued), static_cast<ssize_t>(sizeof queued));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    // Takes in reports sent between the last read and the kill. If 40 was read and 41 to 43 were
    // waiting, queued ends at 43.
    for (int later = 0; read(reports[0], &later, sizeof later) == sizeof later;) queued = later;
    close(reports[0]);

    const auto stored = StoredCache();
    ASSERT_TRUE(stored);
    // One more run than reported may be stored, as the kill can fall between the save and the
    // report.
    EXPECT_GE(std::ssize(stored->pendingRunResults), queued);
    for (int index = 0; index < std::ssize(stored->pendingRunResults); ++index)
        EXPECT_EQ(stored->pendingRunResults[index].score, index + 1);
}

TEST_F(BridgeTest, QueuedRunsReachTheServiceOnce) {
    LocalServices services;
    TavrimoGameBridge& bridge = StartBridge(services.Url());
    const std::string token = services.AccessTokenFor("Farai");
    bridge.SetAccessToken(token);
    EXPECT_EQ(Files::Read(CacheFile())->find(token), std::string::npos);

    bridge.QueueRunResult(100, "borrowdale_main_gate", "Gusheshe", "Systems_Prototype");
    bridge.QueueRunResult(250, "borrowdale_main_gate", "Gusheshe", "Systems_Prototype");
    ASSERT_TRUE(
        RunInRealTimeUntil([&] { return bridge.Cache().pendingRunResults.empty() && !bridge.IsSyncing(); }, 10));
    // The second sync fetches the profile after both uploads, so its sum must be 100 + 250 = 350;
    // a run counted twice would raise it.
    bridge.RequestBackgroundSync();
    ASSERT_TRUE(RunInRealTimeUntil([&] { return !bridge.IsSyncing(); }, 10));

    ASSERT_TRUE(bridge.CachedProfile());
    EXPECT_FALSE(bridge.CachedProfile()->playerId.empty());
    EXPECT_EQ(bridge.CachedProfile()->lifetimeScore, 350);
    EXPECT_EQ(bridge.CachedProfile()->bestRunScore, 250);
    EXPECT_EQ(bridge.TryGetGameplayTrackUrl("BORROWDALE_MAIN_GATE"), std::nullopt);
    EXPECT_EQ(bridge.TryGetGameplayTrackUrl(""), services.Url() + "/api/v1/sounds/midnight_spin_fest/resolve");
}

}  // namespace
}  // namespace gravlin::TavrimoIntegration
