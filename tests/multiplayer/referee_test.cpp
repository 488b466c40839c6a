/*
 * A server, its referee and several client sessions play whole races together, and the tests judge
 * them by phase, race clock, log and signed receipt. Serve comes before the first Join, and
 * drivers get the ids 1, 2 and so on in the order they join; score messages and player states use
 * those ids. Say passes a driver's message to the referee, and RunFor moves time on. A race starts
 * from a countdown or from a driver's GO, and ends once the drivers' last reports are in or have
 * been waited for. The last two tests use no server and check the ranking and the bytes of a
 * message.
 */
#include <gmock/gmock.h>

#include "content/arena/arena_plan.h"
#include "game_state/preference_keys.h"
#include "game_state/quilmar_event_flyer.h"
#include "match_test.h"
#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/referee/race_messages.h"
#include "multiplayer/results/match_result_signer.h"
#include "multiplayer/results/match_result_submitter.h"
#include "multiplayer/server/server_entry_point.h"
#include "platform/application.h"
#include "platform/core/json.h"
#include "platform/net/sockets.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

using namespace RaceMessages;
using testing::ElementsAre;
using RefereeTest = MatchTest;

// Nobody sends a GO here, so the referee's own timing carries the match through every phase and
// back.
TEST_F(RefereeTest, RunsARaceByItselfFromWaitingToWaiting) {
    Serve();
    NetSession& client = Join({.playerName = "Tino", .eventTimeLimit = 10});
    std::vector<int> countdown;
    std::string receipt;
    // Every countdown message appends one element and decodes into it, so the vector keeps both
    // the order and the number of messages.
    client.SetMessageHandler(kCountdown,
                             [&](ClientId, ByteView bytes) { EXPECT_TRUE(Decode(bytes, countdown.emplace_back())); });
    client.SetMessageHandler(kResults, [&](ClientId, ByteView bytes) { receipt = DecodeResults(bytes).value(); });

    // The seconds are waits added to one another, so the phase is sampled at 17, 18.5, 22.5, 31.5,
    // 32.5, 36.5, 65.5 and 66.5 s. The results thus stay up for about 30 s before the server waits
    // for players again.
    const std::pair<double, RacePhase> course[] = {{17, RacePhase::WaitingForPlayers},
                                                   {1.5, RacePhase::GridCountdown},
                                                   {4, RacePhase::ActiveRacing},
                                                   {9, RacePhase::ActiveRacing},
                                                   // A driver who never says that their clock ran out holds the
                                                   // result up for a few seconds and no more.
                                                   {1, RacePhase::ActiveRacing},
                                                   {4, RacePhase::Finished},
                                                   {29, RacePhase::Finished},
                                                   {1, RacePhase::WaitingForPlayers}};
    for (const auto& [seconds, phase] : course) {
        RunFor(seconds);
        ASSERT_EQ(Referee().CurrentPhase(), phase);
    }
    // The receipt travels to the client as a message, so it is awaited rather than read straight
    // after the phase changes.
    ASSERT_TRUE(Await([&] { return !receipt.empty(); }));
    EXPECT_THAT(countdown, ElementsAre(2, 1, 0));
    EXPECT_TRUE(log.Has("No last score from ClientId=1"));
    EXPECT_EQ(FromJson<SignedMatchReceipt>(receipt)->placements.at(0).playerId, "Tino");
}

TEST_F(RefereeTest, AGoStartsTheRaceAndSetsItsClockBackOnlyEarlyOn) {
    Serve();
    NetSession& first = Join({.eventTimeLimit = 40});
    // Before any race, an expired clock is logged and changes nothing: there is no race to end.
    Say(first, kTimerExpired);
    EXPECT_EQ(Referee().CurrentPhase(), RacePhase::WaitingForPlayers);
    EXPECT_TRUE(log.Has("ClientId=1 reported event timer expired"));
    NetSession* const drivers[] = {&first, &Join(), &Join()};
    // The waits add up. The first GO starts the clock at 0, the second comes when it reads 10 and
    // sets it back to 0, and the third comes when it reads 30 and leaves it there.
    for (const auto& [wait, clockAfterGo, driver] : {std::tuple{0, 0, 0}, {10, 0, 1}, {30, 30, 2}}) {
        RunFor(wait);
        Say(*drivers[driver], kStartedRace);
        EXPECT_EQ(Referee().CurrentPhase(), RacePhase::ActiveRacing);
        EXPECT_NEAR(Referee().ElapsedRaceTime(), clockAfterGo, 2);
    }
    // The server's own coordinator must know, to judge a later drop of the party's host.
    EXPECT_EQ(log.Count("[HostMigration] Race started"), 1);
    // Neither a second GO of one driver nor a clock that claims to have run out long before the race's.
    Say(first, kStartedRace);
    // The clock reads about 30 of 40 s, too early for this claim to count as the driver's last
    // report.
    Say(first, kTimerExpired);
    EXPECT_NEAR(Referee().ElapsedRaceTime(), 30, 2);
    EXPECT_EQ(Referee().CurrentPhase(), RacePhase::ActiveRacing);
    // This brings the clock to about 38 of 40 s, near enough to the end for the drivers' claims to
    // be believed. With all three in, the race finishes without waiting for the last two seconds.
    RunFor(8);
    for (NetSession* driver : drivers) Say(*driver, kTimerExpired);
    EXPECT_EQ(Referee().CurrentPhase(), RacePhase::Finished);
}

// The first late GO comes at about 18 s and restarts the 20 s clock, so the race ends at about 38
// s. A second restart at about 36 s would add another 18 s or so, 36 in all, past the 25 that the
// name allows.
TEST_F(RefereeTest, LateStartsTogetherLengthenARaceBy25SecondsAtMostHoweverOftenTheirSenderReconnects) {
    Serve({.joinToken = "party"});
    NetSession& first = Join({.joinToken = "party", .playerName = "Tino", .eventTimeLimit = 20});
    Say(first, kStartedRace);
    const double start = Time::Now();
    // Each short connection holds the token, sends its one GO when the clock reads 18 s, and leaves.
    int goes = 0;
    // Far enough in the past for the five-second spacing below not to hold back the first late GO.
    double lastGo = -10;
    bool isFirstOut = false;
    // The 120 s bound ends the loop if the race never finishes, and the phase check after it then
    // fails.
    while (Referee().CurrentPhase() == RacePhase::ActiveRacing && Time::Now() - start < 120) {
        // The quarter-second step means that a GO goes out at a clock of 18 to 18.25 s, which the
        // tolerance of 1 s on the race's length allows for.
        RunFor(0.25);
        // The first driver's own 20 s are over here, while the server's clock, set back at about
        // 18 s, reads only about 2.
        if (!isFirstOut && Time::Now() - start >= 20) {
            Say(first, kDriftScore, Encode(ClientId{1}, 500.0f, 700.0f));
            Say(first, kTimerExpired);
            // Its car has stopped: nothing it says afterwards is a score of this race.
            Say(first, kDriftScore, Encode(ClientId{1}, 9000.0f, 9000.0f));
            isFirstOut = true;
        }
        // A GO that leaves the clock alone also leaves it above 18 s, so without the spacing the
        // third would follow a quarter of a second after the second. With it, the race ends about
        // 2 s after the second GO, and the count stays at 2.
        if (goes < 3 && Referee().ElapsedRaceTime() >= 18 && Time::Now() - lastGo > 5) {
            NetSession& late = Join({.joinToken = "party", .eventTimeLimit = 20});
            Say(late, kStartedRace);
            late.Shutdown();
            ++goes;
            lastGo = Time::Now();
        }
    }
    ASSERT_EQ(Referee().CurrentPhase(), RacePhase::Finished);
    // The first late GO gave its sender a full race; the ones after it came too late to start the clock again.
    EXPECT_NEAR(Time::Now() - start, 18 + 20, 1);
    EXPECT_EQ(goes, 2);
    // The first driver's clock ran out before the server's, and what it ended on is what it is ranked on.
    EXPECT_FALSE(log.Has("No last score"));
    const SignedMatchReceipt receipt = *FromJson<SignedMatchReceipt>(Referee().SignedReceipt());
    // Both late connections are ranked as well, though each left right after its GO.
    ASSERT_EQ(receipt.placements.size(), 3u);
    EXPECT_EQ(receipt.placements[0].playerId, "Tino");
    EXPECT_EQ(receipt.placements[0].driftScore, 500);
}

// Once time is up, the race stays active for a while to collect last reports. A GO that arrives in
// that gap must neither restart the clock nor give anyone a finish time beyond the limit.
TEST_F(RefereeTest, ALateJoinersGoOnceTimeIsUpLeavesTheFinishTimesAtTheLimit) {
    Serve();
    NetSession& first = Join({.eventTimeLimit = 20});
    Say(first, kStartedRace);
    // Half a second past the limit: time is up, but the first driver has not reported, so the
    // referee is still waiting.
    RunFor(20.5);
    ASSERT_TRUE(log.Has("Time is up."));
    NetSession& late = Join();
    Say(late, kStartedRace);
    Say(first, kTimerExpired);
    Say(late, kTimerExpired);
    ASSERT_EQ(Referee().CurrentPhase(), RacePhase::Finished);

    const SignedMatchReceipt receipt = *FromJson<SignedMatchReceipt>(Referee().SignedReceipt());
    ASSERT_EQ(receipt.placements.size(), 2u);
    // The newcomer too gets the limit of 20 s as its finish time, not the later moment at which it
    // reported.
    for (const PlayerResult& driver : receipt.placements) EXPECT_NEAR(driver.finishTimeSeconds, 20, 0.1);
}

TEST_F(RefereeTest, ADriverWhoJoinsMidRaceCannotShortenOrStretchIt) {
    // A limit of 6 s, if taken over, would end the race soon after the newcomer joins; one of 3600
    // s would stretch it to an hour.
    for (const float forged : {6.0f, 3600.0f}) {
        SCOPED_TRACE(forged);
        Restart();
        RegisterContent();
        Serve();
        NetSession& first = Join({.eventTimeLimit = 20, .eventId = "kurova_slalom", .eventName = "Kurova Slalom"});
        Say(first, kStartedRace);
        RunFor(4);
        // The count is taken before the join and compared afterwards, so a warning left in the log
        // by the previous round does not matter.
        const int warned = log.Count("[Admission] ClientId=2 came for event 'forged'");
        Join({.eventTimeLimit = forged, .eventId = "forged", .eventName = "Forged"});
        EXPECT_EQ(log.Count("[Admission] ClientId=2 came for event 'forged'"), warned + 1);
        // With the 4 s before the join this makes 19 s, so 1 s of the original 20 must be left.
        RunFor(15);
        EXPECT_EQ(Referee().CurrentPhase(), RacePhase::ActiveRacing);
        EXPECT_NEAR(Referee().TimeRemaining(), 1, 0.1);
        // Neither driver says that their clock ran out: the referee waits a few seconds for them, no more.
        RunFor(5.5);
        ASSERT_EQ(Referee().CurrentPhase(), RacePhase::Finished);
        for (const auto& [client, driver] : Referee().PlayerStates()) EXPECT_NEAR(driver.finishTime, 20, 0.1);
    }
}

TEST_F(RefereeTest, TheRacesLengthIsTheServersEventOrElseTheFirstDriversWithinBounds) {
    // On a bare server the first driver's length is held between 10 and 1800 s: 6, 0 and -90
    // become 10, 3600 becomes 1800, and 90 stays. A server with an event of its own, from its
    // arguments or from its player host, ignores what drivers ask for.
    enum class Server { Bare, WithEvent, PlayerHost };
    // The first driver's length need not be usable, and the next one's must not take its place then.
    const std::tuple<Server, float, float> cases[] = {{Server::Bare, 6, 10},
                                                      {Server::Bare, 3600, 1800},
                                                      {Server::Bare, 90, 90},
                                                      {Server::Bare, 0, 10},
                                                      {Server::Bare, -90, 10},
                                                      {Server::Bare, NAN, 10},
                                                      // Kurova Slalom runs for 60 s.
                                                      {Server::WithEvent, 3600, 60},
                                                      {Server::PlayerHost, 6, 75}};
    for (const auto& [kind, firstDriversLimit, limit] : cases) {
        SCOPED_TRACE(firstDriversLimit);
        Restart();
        RegisterContent();
        if (kind == Server::Bare) Serve();
        if (kind == Server::WithEvent) {
            // The server gets its event as a command-line argument here, and the fixture's server
            // pointer is then filled from the singleton, because Serve is not called in this case.
            Application::Current().arguments = {"-port", std::to_string(Sockets::FreePort(SOCK_DGRAM)), "-event",
                                                "kurova_slalom"};
            ServerEntryPoint::Execute();
            RunFrames(3);
            server = NetworkManagerSingletonGuard::Instance();
        }
        if (kind == Server::PlayerHost) {
            // The host's event is stored before StartHost, so that it is already in place when the
            // host's match begins.
            ActiveEvent::Store({.eventId = "own", .eventName = "Own", .eventTimeLimit = 75});
            server = NetworkManagerSingletonGuard::EnsureNetworkManager();
            server->GetTransport()->port = 0;
            server->config.requiresSameTemplates = false;
            NetworkManagerSingletonGuard::AdmitPartyOf(*server, {});
            ASSERT_TRUE(server->StartHost());
            Scenes::Load(kArenaScene);
            RunFrames(2);
        }
        // A length that is not a number cannot be written as one: it comes in a record that cannot be read.
        if (std::isnan(firstDriversLimit)) {
            // NAN in the table merely marks this case. The record carries a word where the length
            // should be, and the race must then fall back to 10 s.
            Knock(ToBytes(R"({"vehicleIndex": 0, "eventTimeLimit": "soon"})"));
        } else {
            Join({.eventTimeLimit = firstDriversLimit});
        }
        // This second driver's 300 s would show up below if an unusable first length left the
        // place open for the next one.
        Join({.eventTimeLimit = 300});
        EXPECT_FLOAT_EQ(Referee().TimeRemaining(), limit);
    }
}

// The later driver's regular report of 300 points would lose to 500, but the 800 sent just before
// its clock ended must win.
TEST_F(RefereeTest, RanksOnTheScoresThatEachDriversOwnClockEndedOn) {
    Serve();
    NetSession& early = Join({.playerName = "Tino", .eventTimeLimit = 20});
    NetSession& late = Join({.playerName = "Rudo"});
    Say(early, kStartedRace);
    Say(late, kDriftScore, Encode(ClientId{2}, 300.0f, 0.0f));
    // At 19 of 20 s a driver's claim that its clock ran out is accepted, and the race ends as soon
    // as both drivers have made it.
    RunFor(19);
    Say(early, kDriftScore, Encode(ClientId{1}, 500.0f, 0.0f));
    Say(early, kTimerExpired);
    EXPECT_EQ(Referee().CurrentPhase(), RacePhase::ActiveRacing);
    // The points scored after the last regular report, and the drift that the clock stopped.
    Say(late, kDriftScore, Encode(ClientId{2}, 800.0f, 0.0f));
    Say(late, kTimerExpired);
    ASSERT_EQ(Referee().CurrentPhase(), RacePhase::Finished);

    const SignedMatchReceipt receipt = *FromJson<SignedMatchReceipt>(Referee().SignedReceipt());
    ASSERT_EQ(receipt.placements.size(), 2u);
    EXPECT_EQ(receipt.placements[0].playerId, "Rudo");
    EXPECT_EQ(receipt.placements[0].driftScore, 800);
    EXPECT_EQ(receipt.placements[1].driftScore, 500);
}

TEST_F(RefereeTest, ADriverWhoseOwnClockIsShorterIsRankedOnWhatItEndedOnAndHoldsUpNobody) {
    Serve();
    NetSession& first = Join({.playerName = "Tino", .eventTimeLimit = 30});
    Say(first, kStartedRace);
    const double start = Time::Now();
    RunFor(2);
    // The joiner starts 2 s into the race with 12 s of its own, so its clock runs out at 14 s,
    // well before the first driver's at 30.
    NetSession& joiner = Join({.playerName = "Rudo", .eventTimeLimit = 12});
    Say(joiner, kStartedRace);
    // RunFor takes a duration, so subtracting Now turns a point on the race's timeline into one.
    // The time that joining takes is then not added on top.
    RunFor(start + 14 - Time::Now());
    Say(joiner, kDriftScore, Encode(ClientId{2}, 400.0f, 400.0f));
    Say(joiner, kTimerExpired);
    // This score follows the joiner's own end of time, so the 400 before it must stand.
    Say(joiner, kDriftScore, Encode(ClientId{2}, 9000.0f, 9000.0f));
    EXPECT_EQ(Referee().CurrentPhase(), RacePhase::ActiveRacing);
    // Its run is over, and leaving now gives up nothing.
    joiner.Shutdown();
    Say(first, kDriftScore, Encode(ClientId{1}, 500.0f, 500.0f));
    RunFor(start + 30 - Time::Now());
    Say(first, kTimerExpired);
    ASSERT_EQ(Referee().CurrentPhase(), RacePhase::Finished);

    EXPECT_FALSE(log.Has("No last score"));
    const SignedMatchReceipt receipt = *FromJson<SignedMatchReceipt>(Referee().SignedReceipt());
    ASSERT_EQ(receipt.placements.size(), 2u);
    EXPECT_EQ(receipt.placements[0].playerId, "Tino");
    EXPECT_EQ(receipt.placements[1].driftScore, 400);
    // A driver who leaves after its own clock ended has completed its run; leaving before that is
    // what leads to a DNF.
    EXPECT_FALSE(receipt.placements[1].isDNF);
}

TEST_F(RefereeTest, TheHostsRequestsWaitForTheResults) {
    // Without a host token the first driver in is the party's host.
    Serve();
    NetSession& host = Join({.playerName = "Tino", .eventTimeLimit = 20});
    NetSession& honest = Join({.playerName = "Rudo"});
    bool isSentBack = false;
    honest.SetMessageHandler(kReturnParty, [&](ClientId, ByteView) { isSentBack = true; });
    Say(host, kStartedRace);
    Say(honest, kStartedRace);
    const double start = Time::Now();
    // Both requests are made twice in mid-race. All four must be dropped, not kept for later: the
    // race runs its full 20 s, nobody is sent back at its end, and the log mentions it just once.
    for (const double at : {8, 14}) {
        RunFor(start + at - Time::Now());
        Say(host, kRequestRestart);
        Say(host, kRequestReturnParty);
        ASSERT_EQ(Referee().CurrentPhase(), RacePhase::ActiveRacing) << at;
    }
    Say(honest, kDriftScore, Encode(ClientId{2}, 300.0f, 300.0f));
    RunFor(start + 20 - Time::Now());
    Say(host, kTimerExpired);
    Say(honest, kTimerExpired);
    ASSERT_EQ(Referee().CurrentPhase(), RacePhase::Finished);
    EXPECT_NEAR(Time::Now() - start, 20, 0.5);
    EXPECT_EQ(log.Count("mid-race. Ignored"), 1);
    const SignedMatchReceipt receipt = *FromJson<SignedMatchReceipt>(Referee().SignedReceipt());
    ASSERT_EQ(receipt.placements.size(), 2u);
    // The host has no points. A restart in mid-race would have wiped out the 300 that put the
    // other driver first.
    EXPECT_EQ(receipt.placements[0].playerId, "Rudo");

    // Once the results are out, the host's restart counts down again.
    Say(host, kRequestRestart);
    EXPECT_EQ(Referee().CurrentPhase(), RacePhase::GridCountdown);
    EXPECT_EQ(Referee().PlayerStates().size(), 2u);
    EXPECT_FALSE(isSentBack);
}

// A finished server must not begin a new race for whoever connects next with the same token: it
// takes the host's restart, not a GO or the passing of time.
TEST_F(RefereeTest, AServerWhoseResultsAreOutRacesAgainOnlyAtTheHostsRestart) {
    Serve({.joinToken = "party"});
    NetSession& host = Join({.joinToken = "party", .eventTimeLimit = 10});
    NetSession& other = Join({.joinToken = "party"});
    // A failed ASSERT_EQ returns from this lambda alone, so the test goes on after it. The 10.5 s
    // go just past the limit of 10, and the two reports then close the race at once.
    const auto race = [&] {
        Say(host, kStartedRace);
        RunFor(10.5);
        Say(host, kTimerExpired);
        Say(other, kTimerExpired);
        ASSERT_EQ(Referee().CurrentPhase(), RacePhase::Finished);
    };
    race();
    Say(host, kRequestRestart);
    race();
    Say(host, kRequestReturnParty);
    host.Shutdown();
    other.Shutdown();
    // The server must have seen both drivers leave before the next one joins, or that one would
    // still be joining the old party.
    ASSERT_TRUE(Await([&] { return server->ConnectedClients().empty(); }));

    // Somebody else with the token, after the party has gone: neither a GO nor waiting starts a race.
    NetSession& forger = Join({.joinToken = "party", .eventTimeLimit = 10});
    Say(forger, kStartedRace);
    // The wait is longer than the intro delay, so a server that still started races by itself
    // would have left the waiting phase by now.
    RunFor(Referee().cinematicIntroDelaySeconds + 2);
    EXPECT_EQ(Referee().CurrentPhase(), RacePhase::WaitingForPlayers);
    // Two races, two sets of results: the forger's GO brought about no third.
    EXPECT_EQ(log.Count("Generating signed match results"), 2);
}

// The right to restart belongs to the host of the race just run. It outlasts the server's return
// to waiting, does not pass to the remaining driver when the host leaves, and comes back only with
// the host's own token.
TEST_F(RefereeTest, AfterItsResultsOnlyThatRacesHostStillHereRestartsTheMatch) {
    enum class Asker { Host, HostOnceTheServerWaits, DriverTheHostLeft, Newcomer, NewcomerWithHostToken };
    const std::pair<Asker, bool /*restarts*/> cases[] = {{Asker::Host, true},
                                                         {Asker::HostOnceTheServerWaits, true},
                                                         {Asker::DriverTheHostLeft, false},
                                                         {Asker::Newcomer, false},
                                                         // Its token proves who it is, however late it comes.
                                                         {Asker::NewcomerWithHostToken, true}};
    for (const auto& [asker, restarts] : cases) {
        SCOPED_TRACE(static_cast<int>(asker));
        Restart();
        RegisterContent();
        // The count at the end of each round is absolute, so messages from the round before must
        // be gone.
        log.Clear();
        const bool hasHostToken = asker == Asker::NewcomerWithHostToken;
        Serve({.joinToken = "party", .hostJoinToken = hasHostToken ? "lead" : ""});
        NetSession& host = Join({.joinToken = hasHostToken ? "lead" : "party", .eventTimeLimit = 10});
        NetSession& other = Join({.joinToken = "party"});
        Say(host, kStartedRace);
        RunFor(10.5);
        Say(host, kTimerExpired);
        Say(other, kTimerExpired);
        ASSERT_EQ(Referee().CurrentPhase(), RacePhase::Finished);

        NetSession* sender = &host;
        // The results stay up for about 30 s, so after 31 the server is waiting for players again.
        if (asker == Asker::HostOnceTheServerWaits) RunFor(31);
        // The id is read before Shutdown because the wait afterwards needs it. Waiting until the
        // server has dropped the driver ensures that the next request is judged without them.
        const auto leave = [&](NetSession& driver) {
            const ClientId id = driver.LocalClientId();
            driver.Shutdown();
            ASSERT_TRUE(Await([&] { return !server->IsConnected(id); }));
        };
        if (asker == Asker::DriverTheHostLeft) {
            leave(host);
            sender = &other;
        }
        if (asker == Asker::Newcomer || asker == Asker::NewcomerWithHostToken) {
            leave(host);
            leave(other);
            sender = &Join({.joinToken = hasHostToken ? "lead" : "party", .eventTimeLimit = 10});
        }
        // The request is sent twice: a refusal must be logged once and not for every attempt, and
        // a restart must survive being asked for again.
        Say(*sender, kRequestRestart);
        Say(*sender, kRequestRestart);
        const RacePhase phase = Referee().CurrentPhase();
        // The second request may find the countdown already running, so both the countdown and the
        // race itself count as restarted.
        EXPECT_EQ(phase == RacePhase::GridCountdown || phase == RacePhase::ActiveRacing, restarts) << NameOf(phase);
        EXPECT_EQ(log.Count("cannot restart this match"), restarts ? 0 : 1);
    }
}

// Unlike a request in mid-race, which is dropped, one made after the host's own clock ran out is
// held until the results are out and then carried out.
TEST_F(RefereeTest, AHostsRequestOnceItsOwnClockRanOutIsCarriedOutWithTheResults) {
    // Once the race's time is up, or only the host's while a late GO lengthened the race.
    for (const bool isLengthened : {false, true}) {
        for (const char* request : {kRequestRestart, kRequestReturnParty}) {
            SCOPED_TRACE(fmt::format("{} {}", isLengthened, request));
            Restart();
            RegisterContent();
            log.Clear();
            Serve();
            NetSession& host = Join({.playerName = "Tino", .eventTimeLimit = 20});
            NetSession& other = Join({.playerName = "Rudo"});
            bool isSentBack = false;
            other.SetMessageHandler(kReturnParty, [&](ClientId, ByteView) { isSentBack = true; });
            Say(host, kStartedRace);
            const double start = Time::Now();
            // The other driver's GO at 10 s sets the clock back, so the race runs to about 30 s
            // although the host's own 20 s end at 20. Without this wait both clocks end together.
            if (isLengthened) RunFor(10);
            Say(other, kStartedRace);
            RunFor(start + 20.5 - Time::Now());
            Say(host, kTimerExpired);
            // In the lengthened race the server's clock has about 10 s left at this point, and
            // just the host's has run out.
            ASSERT_EQ(log.Has("Time is up."), !isLengthened);
            Say(host, request);
            ASSERT_EQ(Referee().CurrentPhase(), RacePhase::ActiveRacing);
            RunFor(start + (isLengthened ? 30.5 : 21) - Time::Now());
            // This last report closes the race, and the host's held request takes effect in the
            // same step. The checks below therefore need no wait for the phase, only for the
            // message to the other driver.
            Say(other, kTimerExpired);

            EXPECT_EQ(log.Count("Generating signed match results"), 1);
            EXPECT_FALSE(log.Has("mid-race. Ignored"));
            // The loop variable holds the same pointer as the constant it came from, so comparing
            // addresses tells the two requests apart.
            if (request == kRequestRestart) {
                EXPECT_EQ(Referee().CurrentPhase(), RacePhase::GridCountdown);
            } else {
                EXPECT_TRUE(Await([&] { return isSentBack; }));
                EXPECT_EQ(Referee().CurrentPhase(), RacePhase::WaitingForPlayers);
            }
        }
    }
}

TEST_F(RefereeTest, AClientSpeaksOnlyForItselfAndOnlyInFiniteNumbers) {
    Serve();
    NetSession& first = Join({.eventTimeLimit = 90});
    Join();
    // The current score follows the latest report, 500 and then 600, while the best keeps its
    // maximum, so 900 survives the 700. The report with NAN and INFINITY must change neither.
    Say(first, kDriftScore, Encode(ClientId{1}, 500.0f, 900.0f));
    Say(first, kDriftScore, Encode(ClientId{1}, 600.0f, 700.0f));
    Say(first, kDriftScore, Encode(ClientId{1}, NAN, INFINITY));
    // The sender is client 1, so a score under id 2 must be dropped and driver 2 must stay at 0. A
    // client cannot set the phase either.
    Say(first, kDriftScore, Encode(ClientId{2}, 1.0f, 1.0f));
    Say(first, kPhase, Encode(RacePhase::Finished));
    // The rule on finite numbers holds for direct calls as well: the limit stays at 90.
    Referee().SetEventTimeLimit(INFINITY, "", "");
    EXPECT_EQ(Referee().PlayerStates().at(1).driftScore, 600);
    EXPECT_EQ(Referee().PlayerStates().at(1).bestDriftScore, 900);
    EXPECT_EQ(Referee().PlayerStates().at(2).driftScore, 0);
    EXPECT_EQ(Referee().CurrentPhase(), RacePhase::WaitingForPlayers);
    EXPECT_EQ(Referee().TimeRemaining(), 90);
}

TEST_F(RefereeTest, ASubmitterSignsTheDriversUnderItsOwnMatchAndSendsNothingWithoutItsToken) {
    Serve();
    Join({.playerName = "Tino"});
    Referee().SubmitDriftScore(1, 700, 900);
    auto& submitter = Scene::CreateWith<MatchResultSubmitter>("Submitter");
    // The receipt must carry this match id, not one of the referee's own.
    submitter.matchId = "m42";
    submitter.SubmitFromRaceDirector(Referee(), "key", "srv_9");

    // Without a token nothing is sent, so the log is where the test finds the receipt: it cuts off
    // this lead and parses the rest as JSON. The lines are kept in a local because the iterator
    // points into them.
    constexpr std::string_view kLead = "[MatchResultSubmitter] Signed receipt generated: ";
    const std::vector<std::string> lines = log.Lines(Log::Level::Info);
    const auto line = std::ranges::find_if(lines, [&](const std::string& each) { return each.starts_with(kLead); });
    ASSERT_NE(line, lines.end());
    const SignedMatchReceipt receipt = *FromJson<SignedMatchReceipt>(line->substr(kLead.size()));
    EXPECT_EQ(receipt.matchId, "m42");
    EXPECT_EQ(receipt.serverId, "srv_9");
    EXPECT_TRUE(MatchResultSigner::Verify(receipt, "key"));
    ASSERT_EQ(receipt.placements.size(), 1u);
    EXPECT_EQ(receipt.placements[0].playerId, "Tino");
    EXPECT_EQ(receipt.placements[0].bestDriftScore, 900);
    EXPECT_TRUE(log.Has("[MatchResultSubmitter] No server token configured."));
    EXPECT_EQ(submitter.PendingSubmissions(), 0);
}

// The grace for a lost driver lies between the two checks: after 9 s away it is not yet DNF, after
// 11 it is. Its 9000 points then no longer count for its place.
TEST_F(RefereeTest, ADriverWhoStaysAwayComesLastWhateverTheirScore) {
    Serve();
    NetSession& leaver = Join({.eventTimeLimit = 60});
    Join();
    Say(leaver, kStartedRace);
    Referee().SubmitDriftScore(1, 9000, 0);
    leaver.Shutdown();
    ASSERT_TRUE(Await([&] { return !server->IsConnected(1); }));
    RunFor(9);
    EXPECT_FALSE(Referee().PlayerStates().at(1).isDNF);
    RunFor(2);
    ASSERT_TRUE(Referee().FinishRace());

    const SignedMatchReceipt receipt = *FromJson<SignedMatchReceipt>(Referee().SignedReceipt());
    EXPECT_EQ(receipt.dnfPlayers, 1);
    EXPECT_EQ(receipt.placements.at(1).clientId, 1u);
    EXPECT_EQ(receipt.placements.at(1).dnfReason, "Disconnect timeout");
}

// The driver leaves at 12 s, so a grace of about 10 s would end at about 22, after the limit of 20
// but within the wait for last reports.
TEST_F(RefereeTest, ADriverAwayWhenTheTimeIsUpIsDnfThoughTheirGraceRunsOutOnlyInTheWait) {
    Serve();
    NetSession& leaver = Join({.playerName = "Tino", .eventTimeLimit = 20});
    // Never says that its clock ran out, so the referee waits its full few seconds.
    Join({.playerName = "Rudo"});
    Say(leaver, kStartedRace);
    const double start = Time::Now();
    Referee().SubmitDriftScore(1, 9000, 0);
    RunFor(12);
    leaver.Shutdown();
    ASSERT_TRUE(Await([&] { return !server->IsConnected(1); }));
    RunFor(start + 20.5 - Time::Now());
    ASSERT_TRUE(log.Has("Time is up."));
    // The DNF must already be there when time is up, not when the grace ends. The count of one
    // further down shows that the end of the grace does not add a second.
    EXPECT_TRUE(log.Has("Player DNF: ClientId=1"));
    RunFor(4);
    ASSERT_EQ(Referee().CurrentPhase(), RacePhase::Finished);

    EXPECT_EQ(log.Count("Player DNF: ClientId=1"), 1);
    const SignedMatchReceipt receipt = *FromJson<SignedMatchReceipt>(Referee().SignedReceipt());
    EXPECT_EQ(receipt.dnfPlayers, 1);
    ASSERT_EQ(receipt.placements.size(), 2u);
    EXPECT_EQ(receipt.placements[0].playerId, "Rudo");
    EXPECT_TRUE(receipt.placements[1].isDNF);
}

TEST_F(RefereeTest, TwoCarsTakeTheCircuitsGatesTogetherAndAShortCutDoesNotCount) {
    // The event is chosen before Serve, so that the server starts with the circuit.
    Preferences::SetText(keys::kActiveEventId, arena::kCircuitEvent);
    Serve();
    Join();
    Join();
    NetSession& cheat = Join();
    RunFor(15);
    Say(cheat, kStartedRace);
    const auto put = [](ClientId client, const Pose& gate) {
        // Clients 1, 2 and 3 are put at -5, 0 and +5 across the gate, so that cars at the same
        // gate do not overlap.
        const Vec3 lane = gate.rotation * kRight * (5.0f * (static_cast<float>(client) - 2));
        AuthoritativeNetworkVehicle::FindOwnedBy(client)->Object().SetPose(
            {gate.position + lane + kUp * 0.1f, gate.rotation});
    };
    const std::vector<Pose> gates = arena::CircuitGates();
    // The third car goes straight to the last gate without passing the others, which must not
    // count as a finish.
    put(3, gates.back());
    // Each gate is reached one second after the one before, so the finish time equals the number
    // of gates and the last split is 1 s.
    for (const Pose& gate : gates) {
        RunFor(1);
        for (const ClientId client : {1, 2}) put(client, gate);
    }
    // The cars have just been put at the last gate, and the referee needs time to run before it
    // can notice them there.
    RunFor(1);

    for (const ClientId client : {1, 2}) {
        const PlayerRaceState& driver = Referee().PlayerStates().at(client);
        EXPECT_TRUE(driver.isFinished);
        EXPECT_NEAR(driver.finishTime, static_cast<float>(gates.size()), 0.5);
        EXPECT_NEAR(driver.splitTimes.back(), 1, 0.1);
    }
    // On the circuit the score does not decide: even with 9000 points the car that skipped gates
    // stays third.
    Referee().SubmitDriftScore(3, 9000, 0);
    Referee().FinishRace();
    EXPECT_EQ(Referee().PlayerStates().at(3).finalPlacement, 3);
}

// In the drift arena drivers 2 and 3 tie on 10 points and the better single drift puts 3 ahead. On
// the circuit they tie on 60 s and the further checkpoint puts 2 ahead. Driver 1 comes last both
// times in spite of the highest score and the shortest time, because it is DNF.
TEST(Ranking, FollowsTheModeAndPutsThoseWhoLeftLast) {
    const std::vector<PlayerRaceState> field{
        {.clientId = 1, .driftScore = 99, .finishTime = 1, .isDNF = true, .disconnectTime = 9},
        {.clientId = 2, .driftScore = 10, .bestDriftScore = 1, .currentCheckpoint = 2, .finishTime = 60},
        {.clientId = 3, .driftScore = 10, .bestDriftScore = 2, .currentCheckpoint = 1, .finishTime = 60},
        {.clientId = 4, .isDNF = true, .disconnectTime = 3},
        {.clientId = 5, .driftScore = 5, .finishTime = 40},
    };
    const auto order = [&](MatchGameMode mode) {
        // Ranking reorders the vector it is given, so each mode gets its own copy of the field.
        std::vector<PlayerRaceState> ranked = field;
        RankDrivers(ranked, mode);
        std::vector<ClientId> ids;
        for (const PlayerRaceState& driver : ranked) ids.push_back(driver.clientId);
        return ids;
    };
    EXPECT_THAT(order(MatchGameMode::DriftArena), ElementsAre(3, 2, 5, 4, 1));
    EXPECT_THAT(order(MatchGameMode::CircuitTrack), ElementsAre(5, 2, 3, 4, 1));
}

TEST(ResultsMessage, IsCountedUtf16) {
    // The first four bytes are a little-endian count of UTF-16 units, not of characters or bytes.
    // The cup takes a surrogate pair, D83C DFC6, so three characters make 4 units and 8 bytes of
    // text.
    const Bytes wire{4, 0, 0, 0, 'A', 0, 0xE9, 0, 0x3C, 0xD8, 0xC6, 0xDF};
    EXPECT_EQ(EncodeResults("Aé🏆"), wire);
    EXPECT_EQ(DecodeResults(wire), "Aé🏆");
    // A count far larger than the two bytes that follow must give no text at all.
    EXPECT_FALSE(DecodeResults(Bytes{0xff, 0xff, 0xff, 0xff, 'A', 0}));
}

}  // namespace
}  // namespace gravlin::TavrimoIntegration::Network
