/*
 * Sends a match's signed receipt to the results service and tries again when that fails.
 * SubmitFromRaceDirector builds and signs the receipt, SubmitSignedReceipt checks that there is
 * enough to send, and Submit runs as a routine that calls Attempt until one succeeds or the
 * attempts run out. The match id, token and address are read afresh for each attempt, so they
 * should stay unchanged while a submission is pending.
 */
#include "multiplayer/results/match_result_submitter.h"

#include "multiplayer/referee/network_race_director.h"
#include "multiplayer/results/match_result_signer.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/net/url.h"
#include "platform_client/deployment_settings.h"
#include "platform_client/rooms/room_api_records.h"

namespace gravlin::TavrimoIntegration::Network {

ResultEndpoint::ResultEndpoint() : esportsBaseUrl(DeploymentSettings::Current().esportsBaseUrl) {}

HttpRequest ResultEndpoint::RequestFor(std::string signedReceipt) const {
    // The id is escaped so that it stays a single part of the path whatever characters it holds.
    const std::string url = esportsBaseUrl + ReplaceAll(resultPath, "{0}", Url::Escape(matchId));
    return HttpRequest::PostJson(url, std::move(signedReceipt)).WithBearer(serverToken);
}

void MatchResultSubmitter::SubmitSignedReceipt(const std::string& signedReceipt) {
    if (signedReceipt.empty()) return Log::Error("[MatchResultSubmitter] Cannot submit null/empty receipt.");
    if (matchId.empty()) return Log::Error("[MatchResultSubmitter] No matchId configured.");
    if (serverToken.empty()) return Log::Error("[MatchResultSubmitter] No server token configured.");
    StartRoutine(Submit(signedReceipt));
}

void MatchResultSubmitter::SubmitFromRaceDirector(const NetworkRaceDirector& director, const std::string& serverSecret,
                                                  const std::string& serverId) {
    // No timestamp is given, so Sign uses the current time. The director's drivers must already be
    // ranked.
    const ResultData result{.matchId = matchId,
                            .placements = MatchResultSigner::BuildPlayerResults(director.PlayerStates())};
    const std::string receipt = MatchResultSigner::ToJson(MatchResultSigner::Sign(result, serverSecret, serverId));
    if (logResultsToConsole) Log::Info("[MatchResultSubmitter] Signed receipt generated: {}", receipt);
    SubmitSignedReceipt(receipt);
}

// Takes the receipt by value, because the routine outlives the caller's string. With 3 attempts
// and a delay of 2 seconds it waits 2, then 4. The first attempt is made even if maxRetries is 0.
Routine MatchResultSubmitter::Submit(std::string signedReceipt) {
    ++pendingSubmissions;
    bool succeeded = co_await Attempt(signedReceipt, 1);
    for (int failures = 1; !succeeded && failures < maxRetries; ++failures) {
        co_await Seconds(retryDelaySeconds * static_cast<float>(failures));
        succeeded = co_await Attempt(signedReceipt, failures + 1);
    }
    --pendingSubmissions;
    // Set before the event is raised, so that listeners see the outcome and the lowered count. A
    // later success clears the error.
    hasFatalError = !succeeded;
    if (!succeeded) Log::Error("[MatchResultSubmitter] Failed after {} attempts. {}", maxRetries, lastFailure);
    OnSubmissionComplete.Raise(matchId, succeeded);
}

RoutineOf<bool> MatchResultSubmitter::Attempt(std::string signedReceipt, int attempt) {
    // The timeout is cut to whole seconds: 2.7 becomes 2.
    const HttpRequest request = RequestFor(std::move(signedReceipt)).WithTimeout(std::floor(requestTimeoutSeconds));
    const HttpResponse response = co_await Http::Send(request);
    // Shared by all submissions of this component, so with several pending it tells of whichever
    // attempt ended last.
    lastFailure = response.Succeeded() ? "" : FailureText(response);
    if (response.Succeeded()) {
        Log::Info("[MatchResultSubmitter] Result submitted successfully (attempt {}).", attempt);
    } else {
        Log::Warning("[MatchResultSubmitter] Attempt {} failed: {}", attempt, lastFailure);
    }
    co_return response.Succeeded();
}

}  // namespace gravlin::TavrimoIntegration::Network
