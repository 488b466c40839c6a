/*
 * Runs the tavrimo-local program as a child process and signs drivers in against it over HTTP. The
 * service's log announces its address, which the constructor hands on through the environment and
 * the deployment settings. TokensFor walks the OAuth code flow by itself, while SignIn has the
 * game's auth manager do it, with a routine in place of the browser. Both answer the sign-in page
 * with the same form post.
 */
#include "support/local_services.h"

#include <thread>

#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/net/sockets.h"
#include "platform/net/url.h"
#include "platform/os/browser.h"
#include "platform/os/paths.h"
#include "platform/storage/files.h"
#include "platform_client/auth/pkce.h"
#include "platform_client/auth/tavrimo_auth_manager.h"
#include "platform_client/deployment_settings.h"

namespace gravlin {
namespace {

using namespace TavrimoIntegration;

constexpr std::string_view kGreeting = "Listening on ";
constexpr double kSignInLimitSeconds = 30;
constexpr const char* kDeepLink = "gravlin://auth";

HttpRequest FilledInPage(const std::string& pageUrl, const std::string& driverName) {
    return HttpRequest::PostForm(pageUrl, Url::Form({{"name", driverName}}));
}

// The answer to the form carries a redirect, and fetching its target brings the code to the
// manager's callback address. The strings are taken by value because the coroutine can outlive its
// caller's.
Routine ActAsBrowser(std::string pageUrl, std::string driverName) {
    const HttpResponse redirect = co_await Http::Send(FilledInPage(pageUrl, driverName));
    co_await Http::Send(HttpRequest::Get(redirect.redirectUrl));
}

}  // namespace

LocalServices::LocalServices(std::vector<std::string> arguments)
    : outputFile(Folder() / "output.log"), arguments(std::move(arguments)) {
    std::filesystem::create_directories(Folder());
    Start();
    // Child processes started later inherit this variable; the call below does the same for the
    // settings of this process. The 1 replaces a value that is already set.
    setenv("GRAVLIN_SERVICES_URL", url.c_str(), 1);
    DeploymentSettings::Current().UseOneServiceAddress(url);
}

std::filesystem::path LocalServices::Folder() {
    return Paths::Data().parent_path() / "tavrimo-local";
}

std::string LocalServices::Output() const {
    const Result<std::string> output = Files::Read(outputFile);
    return output ? *output : "";
}

void LocalServices::Start() {
    // The port is 0 on the first start; later starts ask for the one stored below, so the address
    // stays the same.
    Command command{.arguments = {Paths::Program() / "tavrimo-local", "--port", std::to_string(port)},
                    .outputFile = outputFile};
    command.arguments.insert(command.arguments.end(), arguments.begin(), arguments.end());
    process.emplace(std::move(command));
    while (Output().find(kGreeting) == std::string::npos) {
        if (!process->IsRunning()) throw std::runtime_error("tavrimo-local did not start: " + Output());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const std::string output = Output();
    url = Trim(output.substr(output.find(kGreeting) + kGreeting.size()));
    port = Url::Parse(url).value().port;
}

void LocalServices::Pause() {
    if (process) kill(process->Id(), SIGSTOP);
}

void LocalServices::Resume() {
    if (process) kill(process->Id(), SIGCONT);
}

TavrimoOAuthTokenResponse LocalServices::TokensFor(const std::string& driverName) const {
    const std::string& clientId = DeploymentSettings::Current().clientId;
    // Only the challenge made from the verifier goes with the first request. The verifier itself
    // follows with the code, so that the service can match the two.
    const std::string verifier = CreateCodeVerifier();
    const std::string query = Url::Form({{"response_type", "code"},
                                         {"client_id", clientId},
                                         {"redirect_uri", kDeepLink},
                                         {"state", "test"},
                                         {"code_challenge", CreateCodeChallenge(verifier)},
                                         {"code_challenge_method", "S256"}});
    const std::string link =
        HttpCall(FilledInPage(url + "/oauth/authorize?" + query, driverName)).TakeResponse().redirectUrl;
    const std::string form = Url::Form({{"grant_type", "authorization_code"},
                                        {"client_id", clientId},
                                        {"code", GetQueryValue(link.substr(link.find('?')), "code")},
                                        {"redirect_uri", kDeepLink},
                                        {"code_verifier", verifier}});
    const HttpResponse grant = HttpCall(HttpRequest::PostForm(url + "/oauth/token", form)).TakeResponse();
    return *FromJson<TavrimoOAuthTokenResponse>(grant.body);
}

void AnswerSignInPageAs(const std::string& driverName) {
    const Ref<TavrimoAuthManager> auth = TavrimoAuthManager::Instance();
    auth->mobileRedirectUri = auth->pcRedirectUri =
        fmt::format("http://127.0.0.1:{}/callback/", Sockets::FreePort(SOCK_STREAM));
    // The handler runs after this function has returned, so it holds its own copies.
    Browser::Replace([auth, driverName](const std::string& url) { auth->StartRoutine(ActAsBrowser(url, driverName)); });
}

bool SignIn(TestEngine& game, const std::string& driverName) {
    AnswerSignInPageAs(driverName);
    TavrimoAuthManager& auth = *TavrimoAuthManager::Instance();
    auth.BeginSignIn();
    // A failed sign-in also ends the busy state, hence the check for a session.
    return game.RunInRealTimeUntil([&] { return !auth.IsBusy(); }, kSignInLimitSeconds) && auth.HasValidSession();
}

}  // namespace gravlin
