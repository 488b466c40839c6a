/*
 * Turns the referee's driver records into a receipt that can be checked later. BuildPlayerResults
 * copies and orders the records, Sign adds the counts, time and fingerprint, and then signs the
 * text that CanonicalText writes from those fields. Verify writes that text again and compares
 * signatures. The JSON from ToJson is a separate form, laid out through MapFields, and is not what
 * gets signed.
 */
#include "multiplayer/results/match_result_signer.h"

#include <fmt/format.h>

#include "platform/core/crypto.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/core/utc.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

// Eight bytes of the hash come out as 16 hex digits.
constexpr size_t kFingerprintBytes = 8;

std::string Escaped(std::string text) {
    constexpr std::pair<const char*, const char*> kEscapes[] = {
        {"\\", "\\\\"}, {"\"", "\\\""}, {"\n", "\\n"}, {"\r", "\\r"}};
    // The backslash has to go first. Were it later, the backslashes that the other escapes add
    // would be doubled: a quote would become two backslashes and a quote, which ends the string
    // early.
    for (const auto& [plain, escaped] : kEscapes) text = ReplaceAll(text, plain, escaped);
    return text;
}

// One driver's part of the signed text. The fixed decimals are part of the format: a drift score
// of 1234.567 is signed as 1234.57, and splits of 12.5 and 0 as [12.500000,0.000000]. A best lap
// of 0 means that there is none and is written as null.
std::string PlayerText(const PlayerResult& player) {
    return fmt::format(R"({{"clientId":{},"playerId":"{}","finalPlacement":{},"driftScore":{:.2f},)"
                       R"("bestDriftScore":{:.2f},"lapsCompleted":{},"totalLaps":{},"finishTimeSeconds":{:.6f},)"
                       R"("bestLapSeconds":{},"checkpointSplits":[{:.6f}],"isDNF":{},"dnfReason":"{}"}})",
                       player.clientId, Escaped(player.playerId), player.finalPlacement, player.driftScore,
                       player.bestDriftScore, player.lapsCompleted, player.totalLaps, player.finishTimeSeconds,
                       player.bestLapSeconds > 0 ? fmt::format("{:.6f}", player.bestLapSeconds) : "null",
                       fmt::join(player.checkpointSplits, ","), player.isDNF, Escaped(player.dnfReason));
}

// Sign and Verify both come through here, so they cannot disagree about the text or the algorithm.
std::string SignatureOf(const SignedMatchReceipt& receipt, const std::string& serverSecret) {
    return Crypto::ToBase64(Crypto::HmacSha256(serverSecret, MatchResultSigner::CanonicalText(receipt)));
}

}  // namespace

// These names and this order serve the JSON form alone; PlayerText spells out its own. A field
// added here is not signed until it is added there too.
void PlayerResult::MapFields(JsonFields& json) {
    json("clientId", clientId);
    json("playerId", playerId);
    json("finalPlacement", finalPlacement);
    json("driftScore", driftScore);
    json("bestDriftScore", bestDriftScore);
    json("lapsCompleted", lapsCompleted);
    json("totalLaps", totalLaps);
    json("finishTimeSeconds", finishTimeSeconds);
    json("bestLapSeconds", bestLapSeconds);
    json("checkpointSplits", checkpointSplits);
    json("isDNF", isDNF);
    json("dnfReason", dnfReason);
}

void SignedMatchReceipt::MapFields(JsonFields& json) {
    json("matchId", matchId);
    json("serverId", serverId);
    json("timestampUtc", timestampUtc);
    json("totalPlayers", totalPlayers);
    json("finishedPlayers", finishedPlayers);
    json("dnfPlayers", dnfPlayers);
    json("placements", placements);
    json("signature", signature);
    json("signatureAlgorithm", signatureAlgorithm);
    json("publicKeyFingerprint", publicKeyFingerprint);
}

// The map yields drivers by client id, so the sort at the end brings them into finishing order.
// RankDrivers must have numbered them first: a driver still at 0 would sort ahead of the winner.
std::vector<PlayerResult> MatchResultSigner::BuildPlayerResults(const PlayerRaceStates& states) {
    std::vector<PlayerResult> results;
    for (const auto& [client, driver] : states) {
        results.push_back({.clientId = driver.clientId,
                           .playerId = driver.playerId,
                           .finalPlacement = driver.finalPlacement,
                           .driftScore = driver.driftScore,
                           .bestDriftScore = driver.bestDriftScore,
                           .lapsCompleted = driver.currentLap,
                           .totalLaps = driver.totalLaps,
                           .finishTimeSeconds = driver.finishTime,
                           .bestLapSeconds = driver.bestLapTime,
                           .checkpointSplits = driver.splitTimes,
                           .isDNF = driver.isDNF,
                           .dnfReason = driver.isDNF ? "Disconnect timeout" : ""});
    }
    std::ranges::stable_sort(results, {}, &PlayerResult::finalPlacement);
    return results;
}

SignedMatchReceipt MatchResultSigner::Sign(const ResultData& result, const std::string& serverSecret,
                                           const std::string& serverId) {
    const int64_t now = std::chrono::floor<std::chrono::seconds>(UtcNow()).time_since_epoch().count();
    const auto total = static_cast<int>(result.placements.size());
    // Whoever has no DNF counts as finished, so 8 drivers with 2 DNFs give 6.
    const auto dnf = static_cast<int>(std::ranges::count_if(result.placements, &PlayerResult::isDNF));
    SignedMatchReceipt receipt{
        .matchId = result.matchId,
        .serverId = serverId,
        .timestampUtc = result.timestampUtc.value_or(now),
        .totalPlayers = total,
        .finishedPlayers = total - dnf,
        .dnfPlayers = dnf,
        .placements = result.placements,
        .signatureAlgorithm = Algorithm,
        .publicKeyFingerprint = Crypto::ToHex(Crypto::Sha256(serverSecret).substr(0, kFingerprintBytes)),
    };
    // Comes last, once the fields that the canonical text reads are filled in. That text leaves
    // the signature out, so storing it here does not alter what Verify computes.
    receipt.signature = SignatureOf(receipt, serverSecret);
    return receipt;
}

// Any change that shows in the canonical text, or another secret, gives false; the answer does not
// tell which it was.
bool MatchResultSigner::Verify(const SignedMatchReceipt& receipt, const std::string& serverSecret) {
    return Crypto::SecretsEqual(receipt.signature, SignatureOf(receipt, serverSecret));
}

std::string MatchResultSigner::ToJson(const SignedMatchReceipt& receipt) {
    // Qualified to name the general function in gravlin rather than this one.
    return gravlin::ToJson(receipt, JsonStyle::Indented);
}

// Players are written in the order of the placements, so the same results in another order give
// another signature. Doubled braces in the format come out as single ones.
std::string MatchResultSigner::CanonicalText(const SignedMatchReceipt& receipt) {
    std::vector<std::string> players;
    for (const PlayerResult& player : receipt.placements) players.push_back(PlayerText(player));
    return fmt::format(R"({{"matchId":"{}","serverId":"{}","timestampUtc":{},"totalPlayers":{},"finishedPlayers":{},)"
                       R"("dnfPlayers":{},"placements":[{}]}})",
                       Escaped(receipt.matchId), Escaped(receipt.serverId), receipt.timestampUtc, receipt.totalPlayers,
                       receipt.finishedPlayers, receipt.dnfPlayers, Join(players, ","));
}

}  // namespace gravlin::TavrimoIntegration::Network
