#include "platform_client/deployment_settings.h"

#include <optional>

#include "platform/core/global.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/net/url.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/storage/files.h"

namespace gravlin {

void MapFields(JsonFields& json, DeploymentSettings& settings) {
    json("platformBaseUrl", settings.platformBaseUrl);
    json("esportsBaseUrl", settings.esportsBaseUrl);
    json("adServerBaseUrl", settings.adServerBaseUrl);
    json("publicIpUrl", settings.publicIpUrl);
    json("clientId", settings.clientId);
    json("clientSecret", settings.clientSecret);
    json("redirectUri", settings.redirectUri);
    json("loopbackRedirectAnyPort", settings.loopbackRedirectAnyPort);
    json("publisherId", settings.publisherId);
    json("adSignature", settings.adSignature);
    json("broadcastAddress", settings.broadcastAddress);
    json("resultSigningKey", settings.resultSigningKey);
    json("requireJoinToken", settings.requireJoinToken);
    json("firstScene", settings.firstScene);
}

namespace {

/// What a settings file says of the loopback redirect, if anything.
struct LoopbackRule {
    std::optional<bool> loopbackRedirectAnyPort;

    void MapFields(JsonFields& json) { json("loopbackRedirectAnyPort", loopbackRedirectAnyPort); }
};

void ReadOver(DeploymentSettings& settings, const std::filesystem::path& file) {
    if (!Files::Exists(file)) return;
    const Result<std::string> text = Files::Read(file);
    Result<DeploymentSettings> merged = text ? FromJson(*text, settings) : Failure{text.Error()};
    if (!merged) return Log::Error("[Settings] Ignoring {}: {}", file.string(), merged.Error());
    // Which redirects a platform takes is that platform's own: a file that names another platform and says nothing of
    // it gets the one exact address, which every platform takes.
    const Result<LoopbackRule> rule = FromJson<LoopbackRule>(*text);
    if (merged->platformBaseUrl != settings.platformBaseUrl && !(rule && rule->loopbackRedirectAnyPort.has_value()))
        merged->loopbackRedirectAnyPort = false;
    settings = *merged;
}

struct LoadedSettings : DeploymentSettings {
    LoadedSettings() {
        ReadOver(*this, Paths::Assets() / "settings.json");
        ReadOver(*this, Paths::Config() / "settings.json");
        if (const auto url = Process::Environment("GRAVLIN_SERVICES_URL")) UseOneServiceAddress(*url);
        for (std::string* base : {&platformBaseUrl, &esportsBaseUrl, &adServerBaseUrl})
            while (base->ends_with('/')) base->pop_back();
    }
};

}  // namespace

DeploymentSettings& DeploymentSettings::Current() {
    return Global<LoadedSettings>();
}

void DeploymentSettings::UseOneServiceAddress(const std::string& url) {
    platformBaseUrl = esportsBaseUrl = adServerBaseUrl = url;
    publicIpUrl = Url::Combine(url, "ip");
}

}  // namespace gravlin
