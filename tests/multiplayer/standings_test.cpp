/*
 * Runs a served match with four bare clients and reads the scoreboard as a player would see it.
 * Scores are written straight into the cars' networked values, so the ranking is tested without
 * any driving. One race then carries the whole test: its clock runs from the start through the
 * panel's folding to the finish, so the waits add up and their order matters.
 */
#include "match_test.h"
#include "multiplayer/cars/authoritative_network_vehicle.h"
#include "multiplayer/referee/race_messages.h"
#include "multiplayer/screens/multiplayer_scoreboard_ui.h"
#include "platform/ui/label.h"
#include "support/hands.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

using StandingsTest = MatchTest;

/// Each shown row's rank, name, score and multiplier, top to bottom.
std::vector<std::vector<std::string>> Rows() {
    std::vector<std::vector<std::string>> rows;
    for (const Label* rank : Scene::FindAll<Label>()) {
        const SceneObject* row = rank->Object().Parent();
        // Skips other labels and rows that are hidden. The label's own name is tested first, so
        // the parent is looked into just for labels called "Rank".
        if (rank->Object().name != "Rank" || row->name != "ScoreboardRow" || !row->IsActive()) continue;
        std::vector<std::string>& texts = rows.emplace_back();
        for (const char* cell : {"Rank", "Name", "Score", "Multiplier"})
            texts.push_back(row->FindChild(cell)->Get<Label>()->text);
    }
    return rows;
}

void Score(ClientId driver, float score, float best) {
    // The car must exist already, which is why the test waits for all four before it scores.
    AuthoritativeNetworkVehicle& car = *AuthoritativeNetworkVehicle::FindOwnedBy(driver);
    car.networkDriftScore.Set(score);
    car.networkBestDriftScore.Set(best);
}

TEST_F(StandingsTest, RanksTheCarsByScoreThenBestAndCountsTheClockDown) {
    Serve();
    NetSession& first = Join({.playerName = "Tino", .eventTimeLimit = 30});
    Join({.playerName = "Rudo"});
    Join({.playerName = "Farai"});
    Join();
    ASSERT_TRUE(Await([] {
        return std::ranges::all_of(std::array<ClientId, 4>{1, 2, 3, 4}, &AuthoritativeNetworkVehicle::FindOwnedBy);
    }));
    // A driver without a name is listed by client number, as "Rival_4".
    AuthoritativeNetworkVehicle::FindOwnedBy(4)->networkDriverName.Set("");
    // Clients 1 and 2 tie at 1500, so the better best score, 900 against 800, puts Rudo ahead of
    // Tino. The fractions show that points are cut, not rounded: 9.99 reads as 9.
    Score(1, 1500, 800);
    Score(2, 1500, 900);
    Score(3, 9.99f, 9.99f);
    Score(4, 12345.9f, 12345.9f);
    AuthoritativeNetworkVehicle::FindOwnedBy(4)->networkDriftMultiplier.Set(2.3f);
    Scene::CreateWith<UI::MultiplayerScoreboardUI>("[MultiplayerScoreboardUI]");
    Say(first, RaceMessages::kStartedRace);
    RunFor(0.2);

    const std::vector<std::vector<std::string>> expected = {
        {"<color=#FFD700>1st</color>", "<color=#FFFFFF>Rival_4</color>", "12,345 pts", "x2.3"},
        {"<color=#C0C0C0>2nd</color>", "<color=#FFFFFF>Rudo</color>", "1,500 pts", "x1.0"},
        {"<color=#CD7F32>3rd</color>", "<color=#FFFFFF>Tino</color>", "1,500 pts", "x1.0"},
        {"<color=#8E8E93>4th</color>", "<color=#FFFFFF>Farai</color>", "9 pts", "x1.0"}};
    EXPECT_EQ(Rows(), expected);
    EXPECT_TRUE(Hands::Sees("TIME: <color=#00E5FF>00:29</color>"));

    // About 15.6 s have now run of the 30, leaving 14.4, which shows as 00:14. The clock has also
    // changed colour since 00:29.
    RunFor(15.4);
    EXPECT_TRUE(Hands::Sees("TIME: <color=#FF3B30>00:14</color>"));

    // Tab folds the panel away and brings it straight back.
    Hands hands(*this);
    hands.Press(Key::Tab);
    EXPECT_FALSE(Hands::Sees("MultiplayerScoreboardPanel"));
    hands.Press(Key::Tab);
    EXPECT_TRUE(Hands::Sees("MultiplayerScoreboardPanel"));

    // At the finish the results take over: these bare clients never say that their clocks ran out, so a few seconds
    // after it.
    RunFor(19);
    EXPECT_EQ(Referee().CurrentPhase(), RacePhase::Finished);
    EXPECT_FALSE(Hands::Sees("MultiplayerScoreboardPanel"));
}

}  // namespace
}  // namespace gravlin::TavrimoIntegration::Network
