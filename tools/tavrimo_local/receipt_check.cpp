/*
 * Checks a receipt's signature by writing the receipt out again as one exact JSON text and
 * computing the HMAC of that. The text must match what the signer used byte for byte, so key
 * order, decimals and escapes are all part of the format.
 */
#include "tavrimo_local/receipt_check.h"

#include <fmt/format.h>

#include "platform/core/crypto.h"
#include "platform/core/text.h"

namespace gravlin::TavrimoLocal {
namespace {

// The backslash goes first. Done after the quote, it would double the backslash that had just been
// put before it.
std::string Escaped(std::string text) {
    for (const auto& [plain, escape] : {std::pair{"\\", "\\\\"}, {"\"", "\\\""}, {"\n", "\\n"}, {"\r", "\\r"}})
        text = ReplaceAll(text, plain, escape);
    return text;
}

// A best lap of 61.5 is written as 61.500000, and one of 0 or less as null. Without splits the
// list is [].
std::string CanonicalText(const ReceiptEntry& entry) {
    return fmt::format(
        R"({{"clientId":{},"playerId":"{}","finalPlacement":{},"driftScore":{:.2f},"bestDriftScore":{:.2f},)"
        R"("lapsCompleted":{},"totalLaps":{},"finishTimeSeconds":{:.6f},"bestLapSeconds":{},)"
        R"("checkpointSplits":[{:.6f}],"isDNF":{},"dnfReason":"{}"}})",
        entry.clientId, Escaped(entry.playerId), entry.finalPlacement, entry.driftScore, entry.bestDriftScore,
        entry.lapsCompleted, entry.totalLaps, entry.finishTimeSeconds,
        entry.bestLapSeconds > 0 ? fmt::format("{:.6f}", entry.bestLapSeconds) : "null",
        fmt::join(entry.checkpointSplits, ","), entry.isDNF, Escaped(entry.dnfReason));
}

// Leaves out the signature, which cannot cover itself.
std::string CanonicalText(const Receipt& receipt) {
    std::vector<std::string> placements;
    for (const ReceiptEntry& entry : receipt.placements) placements.push_back(CanonicalText(entry));
    return fmt::format(R"({{"matchId":"{}","serverId":"{}","timestampUtc":{},"totalPlayers":{},"finishedPlayers":{},)"
                       R"("dnfPlayers":{},"placements":[{}]}})",
                       Escaped(receipt.matchId), Escaped(receipt.serverId), receipt.timestampUtc, receipt.totalPlayers,
                       receipt.finishedPlayers, receipt.dnfPlayers, Join(placements, ","));
}

}  // namespace

// An empty signature never matches. An empty key is not refused here, so the caller has to rule it
// out, as TakeResult does.
bool IsSignedWith(const Receipt& receipt, const std::string& key) {
    return Crypto::SecretsEqual(receipt.signature, Crypto::ToBase64(Crypto::HmacSha256(key, CanonicalText(receipt))));
}

}  // namespace gravlin::TavrimoLocal
