/*
 * Turns the process arguments into typed settings in two steps: Record sorts the words into a map
 * of texts, then Parse reads each setting from that map with a default. The map is kept in the
 * result, so that WantsHelp can look up switches later. Ranges are not checked here.
 */
#include "multiplayer/server/server_command_line.h"

#include "platform/core/crypto.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

using Arguments = ServerCommandLine::Arguments;

// These flags take the next word as their value. A new flag with a value must be added here, or
// Record stores "true" for it and treats its value as a separate word.
constexpr std::string_view kValueFlags[] = {"-port",  "-matchId", "-token",    "-rules",        "-track",
                                            "-event", "-players", "-tickRate", "-snapshotRate", "-serverId"};
constexpr size_t kServerIdLength = 12;

Arguments Record(const std::vector<std::string>& args) {
    Arguments recorded;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string key = Trim(args[i]);
        if (key.empty()) continue;
        if (std::ranges::find(kValueFlags, key) == std::end(kValueFlags)) {
            recorded[key] = "true";
        } else if (i + 1 < args.size()) {
            // Takes the next word whatever it looks like: "-token -headless" gives the token
            // "-headless" and no headless switch. A repeated flag keeps its last value.
            recorded[key] = args[++i];
        } else {
            Log::Warning("[ServerCommandLine] Flag {} has no value.", key);
        }
    }
    return recorded;
}

bool HasAny(const Arguments& arguments, std::initializer_list<const char*> keys) {
    return std::ranges::any_of(keys, [&](const char* key) { return arguments.contains(key); });
}

}  // namespace

ServerCommandLine ServerCommandLine::Parse(const std::vector<std::string>& args) {
    const Arguments raw = Record(args);
    return {.Port = GetInt(raw, "-port", DEFAULT_PORT),
            .MatchId = GetString(raw, "-matchId"),
            .ServerToken = GetString(raw, "-token"),
            .RulesVersion = GetString(raw, "-rules", DEFAULT_RULES_VERSION),
            .TrackId = GetString(raw, "-track"),
            .EventId = GetString(raw, "-event"),
            .MaxPlayers = GetInt(raw, "-players", DEFAULT_MAX_PLAYERS),
            .TickRate = GetInt(raw, "-tickRate", DEFAULT_TICK_RATE),
            .SnapshotRate = GetInt(raw, "-snapshotRate", DEFAULT_SNAPSHOT_RATE),
            .ServerId = GetString(raw, "-serverId", Crypto::NewGuid().substr(0, kServerIdLength)),
            .IsHeadless = HasAny(raw, {"-headless", "--headless", "-h"}),
            .RawArguments = raw};
}

// An absent key reads as empty text and gives the fallback, as does text that is not a number.
int ServerCommandLine::GetInt(const Arguments& arguments, const std::string& key, int fallback) {
    return ParseInt(GetString(arguments, key)).value_or(fallback);
}

// The fallback stands for an absent key only; a flag given with empty text returns that empty
// text.
std::string ServerCommandLine::GetString(const Arguments& arguments, const std::string& key,
                                         const std::string& fallback) {
    const auto found = arguments.find(key);
    return found == arguments.end() ? fallback : found->second;
}

bool ServerCommandLine::WantsHelp() const {
    return HasAny(RawArguments, {"-help", "--help", "-h"});
}

}  // namespace gravlin::TavrimoIntegration::Network
