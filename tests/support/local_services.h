#pragma once

#include <optional>

#include "platform/net/http.h"
#include "platform/os/child_process.h"
#include "platform_client/auth/auth_records.h"
#include "support/test_engine.h"

namespace gravlin {

/// `tavrimo-local` on a free port. The deployment settings, and those of every process started later, point at it, so
/// make it after the engine and before the game is launched.
class LocalServices {
public:
    /// `arguments` are added to the service's own command line.
    explicit LocalServices(std::vector<std::string> arguments = {});
    LocalServices(const LocalServices&) = delete;
    /// A process held still could not end.
    ~LocalServices() { Resume(); }

    const std::string& Url() const { return url; }
    /// Where it keeps its accounts, "receipts" and the logs of its "servers".
    static std::filesystem::path Folder();
    /// What it has logged since it last started.
    std::string Output() const;

    void Stop() {
        Resume();
        process.reset();
    }
    /// Again, on the same port.
    void Start();
    /// Holds the process still, as a machine that hangs does: it keeps its port, and nothing it was sent is answered
    /// until it goes on.
    void Pause();
    void Resume();

    /// Signs in a driver who has no game of their own, and gives the tokens that the service grants.
    TavrimoIntegration::TavrimoOAuthTokenResponse TokensFor(const std::string& driverName) const;
    std::string AccessTokenFor(const std::string& driverName) const { return TokensFor(driverName).access_token; }

private:
    std::filesystem::path outputFile;
    std::vector<std::string> arguments;
    int port = 0;
    std::string url;
    std::optional<ChildProcess> process;
};

/// Stands in for the player at the browser: from now on the sign-in page is answered with that name. Also moves the
/// running sign-in manager's redirect to a free port.
void AnswerSignInPageAs(const std::string& driverName);

/// Takes the running game through the whole sign-in. False when it does not end with a session.
bool SignIn(TestEngine& game, const std::string& driverName);

}  // namespace gravlin
