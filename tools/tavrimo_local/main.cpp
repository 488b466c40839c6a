// A stand-in for the Tavrimo web services, so that everything online works on one machine or one local network.

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/net/url.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform_client/deployment_settings.h"
#include "tavrimo_local/esports_service.h"
#include "tavrimo_local/media_service.h"
#include "tavrimo_local/room_service.h"
#include "tavrimo_local/sign_in_service.h"

namespace gravlin::TavrimoLocal {
namespace {

constexpr int kHighestPort = 65535;
constexpr const char* kUsage =
    "usage: tavrimo-local [--port N] [--bind ADDRESS] [--if-configured] [--end-with PROCESS_ID] "
    "[--member-timeout SECONDS]";

struct Options {
    std::string address = "127.0.0.1";
    int port = 8470;                ///< 0: any free one
    bool onlyIfConfigured = false;  ///< leave quietly unless the game's settings name this service and it is not up
    pid_t endWith = 0;              ///< once listening, go on in the background until this process ends; 0: never
    /// A lobby asks about its room every 1.5 s; one that has not for this long has gone.
    std::chrono::seconds memberTimeout{30};
};

Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--if-configured") {
            options.onlyIfConfigured = true;
        } else if (arguments[i] == "--bind" && hasValue) {
            options.address = arguments[++i];
        } else if (arguments[i] == "--port" && hasValue) {
            options.port = ParseInt(arguments[++i]).value_or(-1);
        } else if (arguments[i] == "--end-with" && hasValue) {
            options.endWith = ParseInt(arguments[++i]).value_or(0);
            if (options.endWith <= 0) throw std::runtime_error("--end-with takes the id of a running process");
        } else if (arguments[i] == "--member-timeout" && hasValue) {
            options.memberTimeout = std::chrono::seconds(ParseInt(arguments[++i]).value_or(0));
            if (options.memberTimeout.count() <= 0)
                throw std::runtime_error("--member-timeout takes a whole number of seconds above 0");
        } else {
            throw std::runtime_error(kUsage);
        }
    }
    if (options.port < 0 || options.port > kHighestPort) throw std::runtime_error("the port must be from 0 to 65535");
    return options;
}

bool NamesThisService(const DeploymentSettings& settings, int port) {
    for (const std::string& url : {settings.platformBaseUrl, settings.esportsBaseUrl, settings.adServerBaseUrl})
        if (const auto address = Url::Parse(url); address && address->IsLoopback() && address->port == port)
            return true;
    return false;
}

/// Without a handle on the game, whether it is still there is asked now and then. Its id could in time be given to
/// another process, which is why the handle is preferred.
void WatchById(pid_t game) {
    constexpr auto kInterval = std::chrono::milliseconds(500);
    // EPERM: it is there, and belongs to somebody else.
    while (kill(game, 0) == 0 || errno != ESRCH) std::this_thread::sleep_for(kInterval);
}

/// Hands the terminal back to whoever started this, with the services already listening, and ends them when process
/// `game` does. The one that started them has ended by then, so the process that goes on is not the game's child, and
/// the game has nothing to wait for.
void LeaveForegroundUntilEnd(pid_t game) {
    const int watched = static_cast<int>(syscall(SYS_pidfd_open, game, 0));
    if (watched < 0 && errno == ESRCH) {
        Log::Info("[TavrimoLocal] Process {} has ended already; so do these services.", game);
        std::_Exit(0);
    }
    // An older kernel, or a sandbox that filters the call.
    if (watched < 0)
        Log::Warning("[TavrimoLocal] Cannot watch process {} through a handle ({}); watching it by its id instead.",
                     game, std::strerror(errno));
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot go on in the background");
    if (child > 0) std::_Exit(0);
    std::thread([watched, game] {
        if (watched < 0) {
            WatchById(game);
        } else {
            pollfd ended{.fd = watched, .events = POLLIN};
            while (poll(&ended, 1, -1) < 0 && errno == EINTR) {
            }
        }
        std::_Exit(0);
    }).detach();
}

void Serve(const Options& options) {
    const DeploymentSettings& settings = DeploymentSettings::Current();
    if (options.onlyIfConfigured && !NamesThisService(settings, options.port)) return;
    WebServer server;
    const Result<int> port = server.Bind(options.address, options.port);
    if (!port && options.onlyIfConfigured) return;
    if (!port) throw std::runtime_error(port.Error());
    if (options.endWith != 0) LeaveForegroundUntilEnd(options.endWith);
    const std::string url =
        fmt::format("http://{}:{}", options.address == "0.0.0.0" ? "127.0.0.1" : options.address, *port);

    const std::filesystem::path folder = Paths::Data().parent_path() / "tavrimo-local";
    Accounts accounts(folder / "accounts.json");
    SignInService signIn(server, accounts, settings.clientId);
    // A player host signs with the key that every game is given, from the settings unless the environment names one.
    // A dedicated server is given its key by these services, so it needs none that the world knows.
    const std::optional<std::string> givenKey = Process::Environment("RACE_RESULT_HMAC_SECRET");
    MatchService matches(server, folder, url, givenKey.value_or(settings.resultSigningKey), givenKey.value_or(""));
    RoomService rooms(server, accounts, matches, options.memberTimeout);
    AddEsportsService(server, accounts);
    AddMediaService(server, folder / "media");
    AddAdService(server, settings.publisherId);
    server.Get("/ip", [](const Request& request) {
        return Reply{.contentType = "text/plain", .body = request.callerAddress};
    });

    Log::Info("[TavrimoLocal] Listening on {}", url);
    server.Serve();
}

}  // namespace
}  // namespace gravlin::TavrimoLocal

int main(int argc, char** argv) try {
    // Every file is written whole and the race servers end with this process, so there is nothing to wind down.
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { std::_Exit(0); });
    std::signal(SIGPIPE, SIG_IGN);
    gravlin::TavrimoLocal::Serve(gravlin::TavrimoLocal::ParseOptions({argv + 1, argv + argc}));
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "tavrimo-local: %s\n", error.what());
    return 1;
}
