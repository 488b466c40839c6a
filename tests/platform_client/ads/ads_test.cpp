/*
 * Runs the ad manager against a local service whose answers each test sets, and follows an ad from
 * the offer through the media download and the cache folder to the billboard's texture and its
 * click. A test adds its boards first and then calls StartAds, which hands the manager each board
 * in the scene at that moment. Network work runs beside the frames, so the tests run in real time
 * until a condition holds. One test uses the full local services instead, to play a real video.
 */
#include "platform/os/browser.h"
#include "platform/os/paths.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform_client/ads/tavrimo_ad_click_event.h"
#include "platform_client/ads/tavrimo_ad_manager.h"
#include "support/engine_test.h"
#include "support/faulty_service.h"
#include "support/local_services.h"

namespace gravlin::TavrimoAds {
namespace {

using Fault = FaultyService::Response::Fault;

constexpr const char* kServePath = "/api/v1/ads/serve";

// 8 by 8, while the boards' own picture is 4 by 4, so the width of a texture tells the two apart.
std::string Png() {
    return Image(8, 8, Color32(200, 30, 30)).EncodePng();
}

// Makes the JSON of one served ad. Doubled braces are literal ones for fmt, and the values go in
// unescaped, so they must hold no quotes.
std::string Offer(const std::string& creativeUrl, const std::string& clickUrl = "http://127.0.0.1/sponsor",
                  const std::string& id = "utsi-tyres") {
    return fmt::format(R"({{"ad_id": "{}", "format": "banner", "creative_url": "{}", "click_url": "{}"}})", id,
                       creativeUrl, clickUrl);
}

std::filesystem::path MediaFolder() {
    return Paths::Data() / "TavrimoCache";
}

int FilesInMediaFolder() {
    std::error_code ignored;
    // A folder that does not exist sets the error and gives the end iterator, so it counts as 0
    // files.
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(MediaFolder(), ignored), {}));
}

class AdsTest : public EngineTest {
protected:
    /// A billboard with a picture of its own, carrying `TavrimoAdClickEvent`.
    MeshRenderer& AddBoard() {
        SceneObject& board = Scene::Create("Board");
        MeshRenderer& renderer = board.Add<MeshRenderer>();
        renderer.SetMainMaterial(MakeMaterial({.texture = ownPicture}));
        board.Add<TavrimoAdClickEvent>();
        return renderer;
    }

    /// Deals out to every board in the scene.
    TavrimoAdManager& StartAds(int poolSize = 1) {
        TavrimoAdManager& ads = Scene::CreateWith<TavrimoAdManager>("TavrimoAdManager");
        // Takes only boards that exist by now; one added later would get no ad.
        for (MeshRenderer* board : Scene::FindAll<MeshRenderer>()) ads.inGameBillboards.emplace_back(board);
        ads.apiUrl = service.Url();
        ads.adPoolSize = poolSize;
        // Long enough that no swap happens during a test, unless the test lowers it.
        ads.swapInterval = 1000;
        return ads;
    }

    // For comparing identity only: the pointer does not keep the texture alive.
    static const Texture* Shown(const MeshRenderer& board) { return board.MainMaterial()->texture.get(); }

    FaultyService service;
    std::shared_ptr<Texture> ownPicture = MakeTexture(Image(4, 4));
};

TEST_F(AdsTest, BadAnswersAddNothingAndLeaveNoFileBehind) {
    const std::string creative = service.Url() + "/media/ad.png";
    // `serve` answers the request for an ad and `media` the download that follows from it. Where
    // the offer itself is bad, the default `media` is never asked for. The large body is 9 << 20 =
    // 9437184 bytes.
    const struct {
        const char* what;
        FaultyService::Response serve;
        FaultyService::Response media;
        const char* message;
    } cases[] = {
        {"server error", {.status = 500}, {}, "[TavrimoAds] API Request Failed: HTTP 500"},
        {"not JSON", {.body = "<html>"}, {}, "[TavrimoAds] JSON parsing failed or ad_id missing. JSON Body: <html>"},
        {"wrong type", {.body = R"({"ad_id": 7})"}, {}, "JSON parsing failed or ad_id missing"},
        {"no id", {.body = R"({"creative_url": "x"})"}, {}, "JSON parsing failed or ad_id missing"},
        {"missing media", {.body = Offer(creative)}, {.status = 404}, "[TavrimoAds] Media Download Failed: HTTP 404"},
        {"truncated image", {.body = Offer(creative)}, {.body = Png().substr(0, 40)}, "Media Download Failed"},
        {"dropped image",
         {.body = Offer(creative)},
         {.body = Png(), .fault = Fault::DropMidway},
         "Media Download Failed"},
        {"huge image", {.body = Offer(creative)}, {.body = std::string(9 << 20, 'x')}, "The answer is too large"},
        {"not a picture", {.body = Offer(creative)}, {.body = "GIF89a"}, "Media Download Failed"},
        {"local file", {.body = Offer("file:///etc/hostname")}, {}, "Not an http or https address"},
        {"dropped video",
         {.body = Offer(service.Url() + "/media/ad.mp4")},
         {.body = std::string(4000, 'v'), .fault = Fault::DropMidway},
         "Media Download Failed"},
    };
    for (const auto& [what, serve, media, message] : cases) {
        // Ends the manager of the case before, so that it cannot ask for ads or log while this one
        // is checked.
        Restart();
        service.Answer(kServePath, serve);
        service.Answer("/media/", media);
        const TavrimoAdManager& ads = StartAds();
        EXPECT_TRUE(RunInRealTimeUntil([&] { return log.Has(message); }, 10)) << what;
        EXPECT_TRUE(ads.AvailableAds().empty()) << what;
        // A download that broke off half-way must not leave a file that a later run would take for
        // a finished one.
        EXPECT_EQ(FilesInMediaFolder(), 0) << what;
        // Several cases wait for the same words, so an old line would end the next wait too early.
        log.Clear();
    }
}

TEST_F(AdsTest, AnAdIsKeptInTheMediaFolderUnderASafeNameAndOpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    Browser::Replace([&](const std::string& url) { opened.push_back(url); });
    service.Answer(kServePath, {.body = Offer(service.Url() + "/media/ad.png", "https://sponsor.example/x", "../a b")});
    service.Answer("/media/", {.body = Png(), .contentType = "image/png"});
    MeshRenderer& board = AddBoard();
    TavrimoAdManager& ads = StartAds();
    board.Object().Get<TavrimoAdClickEvent>()->TriggerClick();
    // Before an ad has arrived a click has no address and opens nothing.
    EXPECT_TRUE(opened.empty());

    ASSERT_TRUE(RunInRealTimeUntil([&] { return ads.AdShownOn(board) != nullptr; }, 10));
    EXPECT_NE(Shown(board), ownPicture.get());
    // The dots, the slash and the space of the id `../a b` each become an underscore, which gives
    // `___a_b` behind the prefix `ad_`. The file therefore stays inside the media folder.
    EXPECT_TRUE(Files::Exists(MediaFolder() / "ad____a_b.png"));
    board.Object().Get<TavrimoAdClickEvent>()->TriggerClick();
    EXPECT_EQ(opened, std::vector<std::string>{"https://sponsor.example/x"});
    RunFor(1.1);
    EXPECT_TRUE(RunInRealTimeUntil([&] { return service.CountCalls("/api/v1/ads/impression") == 1; }, 5));

    // The next time the picture comes from the folder.
    Restart();
    Browser::Replace([&](const std::string& url) { opened.push_back(url); });
    // These ads are shown like any other, but a click on one opens nothing: only http and https
    // addresses reach the browser, so `opened` stays at the one from above.
    for (const char* click : {"file:///etc/passwd", "javascript:alert(1)", "gravlin://auth?code=1"}) {
        service.Answer(kServePath, {.body = Offer(service.Url() + "/media/ad.png", click, "../a b")});
        MeshRenderer& again = AddBoard();
        TavrimoAdManager& reloaded = StartAds();
        ASSERT_TRUE(RunInRealTimeUntil([&] { return reloaded.AdShownOn(again) != nullptr; }, 10));
        again.Object().Get<TavrimoAdClickEvent>()->TriggerClick();
        Restart();
    }
    EXPECT_EQ(opened.size(), 1u);
    // One download over four runs: the same id and address lead to the file that the first run
    // kept.
    EXPECT_EQ(service.CountCalls("/media/"), 1);
    // The browser function refers to `opened`, a local of this test, and must be gone before it
    // is.
    Browser::Replace({});
}

TEST_F(AdsTest, ASurfaceKeepsItsPictureWhenItsAdLeavesThePool) {
    service.Answer(kServePath, {.body = Offer(service.Url() + "/media/ad.png")});
    service.Answer("/media/", {.body = Png()});
    MeshRenderer& board = AddBoard();
    TavrimoAdManager& ads = StartAds();
    ads.swapInterval = 0.2f;
    ASSERT_TRUE(RunInRealTimeUntil([&] { return ads.AdShownOn(board) != nullptr; }, 10));
    const Texture* shown = Shown(board);

    // No new ad comes, and the old one is dropped from the pool.
    service.Answer(kServePath, {.status = 503});
    // With room for no ads the manager drops the one it holds, while the swaps every 0.2 seconds
    // find nothing to show instead.
    ads.adPoolSize = 0;
    ASSERT_TRUE(RunInRealTimeUntil([&] { return ads.AvailableAds().empty(); }, 10));
    RunFor(0.5);
    // Fatal on purpose: had the board let go of the texture, `shown` would dangle and the next
    // line would read freed memory.
    ASSERT_EQ(Shown(board), shown);
    EXPECT_EQ(shown->Width(), 8);
}

TEST_F(AdsTest, AVideoFromThePlatformPlaysOnItsBoard) {
    LocalServices services;
    MeshRenderer& board = AddBoard();
    TavrimoAdManager& ads = StartAds();
    ads.apiUrl = services.Url();
    ASSERT_TRUE(RunInRealTimeUntil([&] { return ads.AdShownOn(board) != nullptr; }, 30));
    ASSERT_TRUE(ads.AvailableAds().front().IsVideo);
    // AdShownOn answers as soon as the ad is given to the board, which can be before the first
    // frame has been decoded; until then the board keeps its own picture.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return Shown(board) != ownPicture.get(); }, 10));
    const Texture* video = Shown(board);
    EXPECT_EQ(video->Width(), 640);
    const Color32 firstFrame = video->Pixels().At(320, 100);
    // New frames are written into the same texture, so watching one pixel of it is enough to see
    // the video move.
    EXPECT_TRUE(RunInRealTimeUntil([&] { return video->Pixels().At(320, 100) != firstFrame; }, 5));
}

TEST_F(AdsTest, AVideoThatCannotBePlayedLeavesTheSurfacesPicture) {
    service.Answer(kServePath, {.body = Offer(service.Url() + "/media/ad.mp4")});
    // Starts like an MP4 but holds no frames: the download succeeds and the ad enters the pool,
    // and only playing it fails.
    service.Answer("/media/", {.body = "....ftypisom" + std::string(500, '\0'), .contentType = "video/mp4"});
    MeshRenderer& board = AddBoard();
    TavrimoAdManager& ads = StartAds();
    ASSERT_TRUE(RunInRealTimeUntil([&] { return ads.AdShownOn(board) != nullptr; }, 10));
    ASSERT_TRUE(ads.AvailableAds().front().IsVideo);
    // The condition never holds, so this just lets a second pass in which a wrong texture could
    // turn up.
    RunInRealTimeUntil([] { return false; }, 1);
    EXPECT_EQ(Shown(board), ownPicture.get());
}

}  // namespace
}  // namespace gravlin::TavrimoAds
