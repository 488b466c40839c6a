/*
 * Starts a dedicated server process: it parses the command line, then either prints the help and
 * quits, or logs the settings and creates the object that carries DedicatedServerBootstrap. The
 * parsed settings serve the help check and the log; they are not handed to the component. A
 * standard exception on the way becomes an error line and exit code 1.
 */
#include "multiplayer/server/server_entry_point.h"

#include "multiplayer/server/dedicated_server_bootstrap.h"
#include "multiplayer/server/server_command_line.h"
#include "platform/application.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/utc.h"
#include "platform/scene/scene.h"

namespace gravlin::TavrimoIntegration::Network::ServerEntryPoint {
namespace {

// The server token is left out, so that it does not end up in the log.
void LogSettings(const ServerCommandLine& settings) {
    Log::Info("Listen port: {}", settings.Port);
    Log::Info("Match ID: {}", settings.HasMatchId() ? settings.MatchId : "(none)");
    Log::Info("Headless: {}", TrueOrFalse(settings.IsHeadless));
    Log::Info("Tick rate: {}Hz", settings.TickRate);
    Log::Info("Snapshot rate: {}Hz", settings.SnapshotRate);
    Log::Info("Max players: {}", settings.MaxPlayers);
    Log::Info("Server ID: {}", settings.ServerId);
    if (!settings.HasMatchId()) Log::Warning("No matchId provided. Awaiting manual assignment from Tavrimo ESports.");
}

}  // namespace

// The try block is the whole function body, so parsing and the creation of the scene object are
// covered too.
void Execute() try {
    Log::Info("=== Gravlin Dedicated Server ===");
    Log::Info("Start time: {}", FormatUtc(UtcNow()));
    const ServerCommandLine settings = ServerCommandLine::Parse(Application::Current().arguments);
    if (settings.WantsHelp()) {
        // Trim drops the text's final newline, which would otherwise give an empty last log line.
        for (const std::string& line : Split(Trim(ServerCommandLineHelpText()), '\n')) Log::Info("{}", line);
        return Application::Quit();
    }
    LogSettings(settings);
    Scene::CreateWith<DedicatedServerBootstrap>("DedicatedServer");
    Log::Info("Dedicated server initialized and running.");
} catch (const std::exception& error) {
    Log::Error("Server startup FAILED: {}", error.what());
    Application::Quit(1);
}

// The empty string is padded with the rule character to kRuleWidth, which makes a line of 55. The
// remaining arguments fill the defaults by position: port, players, tick rate, snapshot rate. A
// new placeholder needs its argument in the same place.
std::string ServerCommandLineHelpText() {
    constexpr int kRuleWidth = 55;
    return fmt::format(
        "Gravlin Dedicated Server — Command Line Options\n"
        "{:─<{}}\n"
        "-port <int>         Listen port (default: {})\n"
        "-matchId <string>   Match identifier from Tavrimo ESports\n"
        "-token <string>     Server authentication token\n"
        "-rules <string>     Rules version (default: v1)\n"
        "-track <string>     Track identifier\n"
        "-event <string>     Event identifier\n"
        "-players <int>      Max players (default: {})\n"
        "-tickRate <int>     Server simulation Hz (default: {})\n"
        "-snapshotRate <int> Snapshot broadcast Hz (default: {})\n"
        "-serverId <string>  Unique server instance ID\n"
        "-headless           Force headless mode\n",
        "", kRuleWidth, ServerCommandLine::DEFAULT_PORT, ServerCommandLine::DEFAULT_MAX_PLAYERS,
        ServerCommandLine::DEFAULT_TICK_RATE, ServerCommandLine::DEFAULT_SNAPSHOT_RATE);
}

}  // namespace gravlin::TavrimoIntegration::Network::ServerEntryPoint
