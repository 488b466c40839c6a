#include "multiplayer/results/signing_key.h"

#include "platform/core/crypto.h"
#include "platform/core/global.h"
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
        if (const Result<std::string> stored = Files::Read(file)) text = Trim(*stored);
        if (!text.empty()) return;
        text = Crypto::ToHex(Crypto::RandomBytes(Crypto::kKeyBytes));
        if (const Status saved = Files::Write(file, text, Files::Access::OwnerOnly); !saved)
            Log::Error("[MatchResultSigner] The signing key could not be kept: {}", saved.Error());
    }

    std::string text;
};

}  // namespace

std::string ResultSigningKey() {
    if (const auto secret = Process::Environment("RACE_RESULT_HMAC_SECRET")) return *secret;
    const std::string& configured = DeploymentSettings::Current().resultSigningKey;
    return configured.empty() ? Global<OwnKey>().text : configured;
}

}  // namespace gravlin::TavrimoIntegration::Network
