/*
 * Chooses the key that signs match results and tells where it came from. ResultSigningKey tries
 * the environment, then the deployment's settings, then OwnKey, which reads or makes a key file.
 * The two questions below it follow the same precedence, so a change to that order has to be made
 * in all three.
 */
#include "multiplayer/results/signing_key.h"

#include "platform/core/crypto.h"
#include "platform/core/global.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/storage/files.h"
#include "platform_client/deployment_settings.h"

namespace gravlin::TavrimoIntegration::Network {
namespace {

struct OwnKey {
    OwnKey() {
        const std::filesystem::path file = Paths::Data() / "result_signing.key";
        Log::Warning(
            "[MatchResultSigner] No signing key is configured, so results are signed with this installation's own "
            "({}). Set RACE_RESULT_HMAC_SECRET for results that a platform can verify.",
            file.string());
        // Trimmed, so a line break at the end of the file does not become part of the key. A file
        // that is missing or blank leads to a new key.
        if (const Result<std::string> stored = Files::Read(file)) text = Trim(*stored);
        if (!text.empty()) return;
        // Written as hex, the random bytes survive the text file and the trimming unchanged.
        text = Crypto::ToHex(Crypto::RandomBytes(Crypto::kKeyBytes));
        // A failed write is only logged: the new key still signs for now, but it cannot be read
        // back on a later start.
        if (const Status saved = Files::Write(file, text, Files::Access::OwnerOnly); !saved)
            Log::Error("[MatchResultSigner] The signing key could not be kept: {}", saved.Error());
    }

    std::string text;
};

/// The part of the game's own settings, before an installation's are read over them, that says which key it ships.
struct ShippedSettings {
    std::string resultSigningKey;

    void MapFields(JsonFields& json) { json("resultSigningKey", resultSigningKey); }
};

}  // namespace

std::string ResultSigningKey() {
    if (const auto secret = Process::Environment("RACE_RESULT_HMAC_SECRET")) return *secret;
    const std::string& configured = DeploymentSettings::Current().resultSigningKey;
    return configured.empty() ? Global<OwnKey>().text : configured;
}

bool SignsWithTheShippedKey() {
    if (Process::Environment("RACE_RESULT_HMAC_SECRET")) return false;
    const Result<std::string> text = Files::Read(Paths::Assets() / "settings.json");
    // A failed read is passed on as a failure, so settings that cannot be read or parsed make the
    // answer false.
    const Result<ShippedSettings> shipped = text ? FromJson<ShippedSettings>(*text) : Failure{text.Error()};
    const std::string& configured = DeploymentSettings::Current().resultSigningKey;
    // An empty key is ruled out first; otherwise blank settings on both sides would count as a
    // match.
    return shipped && !configured.empty() && configured == shipped->resultSigningKey;
}

// Looks at the settings alone, so asking does not create a key file.
bool SignsWithItsOwnKey() {
    return !Process::Environment("RACE_RESULT_HMAC_SECRET") && DeploymentSettings::Current().resultSigningKey.empty();
}

}  // namespace gravlin::TavrimoIntegration::Network
