#pragma once

#include <string>

#include "platform/net/http.h"
#include "platform/scene/component.h"

namespace gravlin::TavrimoIntegration::Network {

class NetworkRaceDirector;

/// Where a match's signed result goes, and with what credential.
struct ResultEndpoint {
    ResultEndpoint();

    std::string esportsBaseUrl;  ///< starts as the deployment's
    std::string resultPath = "/api/v1/multiplayer/matches/{0}/result";
    std::string serverToken;
    std::string matchId;

    HttpRequest RequestFor(std::string signedReceipt) const;
};

/// Posts signed receipts to the platform, with retries.
class MatchResultSubmitter : public Component, public ResultEndpoint {
public:
    int maxRetries = 3;           ///< attempts in all
    float retryDelaySeconds = 2;  ///< times the number of failures so far
    float requestTimeoutSeconds = 30;
    bool logResultsToConsole = true;

    Event<const std::string& /*matchId*/, bool /*success*/> OnSubmissionComplete;

    void SubmitSignedReceipt(const std::string& signedReceipt);
    void SubmitFromRaceDirector(const NetworkRaceDirector& director, const std::string& serverSecret,
                                const std::string& serverId);

    int PendingSubmissions() const { return pendingSubmissions; }
    /// The last submission gave up.
    bool HasFatalError() const { return hasFatalError; }
    /// Why the last attempt failed, in the platform's words where it gave any; empty after a success.
    const std::string& LastFailure() const { return lastFailure; }

private:
    Routine Submit(std::string signedReceipt);
    RoutineOf<bool> Attempt(std::string signedReceipt, int attempt);

    int pendingSubmissions = 0;
    bool hasFatalError = false;
    std::string lastFailure;
};

}  // namespace gravlin::TavrimoIntegration::Network
