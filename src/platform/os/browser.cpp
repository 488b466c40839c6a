#include "platform/os/browser.h"

#include <system_error>

#include "platform/application.h"
#include "platform/core/global.h"
#include "platform/net/url.h"
#include "platform/os/child_process.h"

namespace gravlin::Browser {
namespace {

struct Replacement {
    std::function<void(const std::string&)> opener;
};

}  // namespace

Status Open(const std::string& url) {
    if (!Url::Parse(url)) return Failure{"not an http or https address"};
    if (const auto& opener = Global<Replacement>().opener) {
        opener(url);
        return {};
    }
    if (Application::Current().mode != EngineMode::Windowed) return Failure{"the game is not on a desktop"};
    try {
        // A browser may print the addresses it visits, which must not end up in the game's log.
        ChildProcess::Launch({.arguments = {"xdg-open", url}, .outputFile = "/dev/null"});
        return {};
    } catch (const std::system_error& error) {
        return Failure{error.what()};
    }
}

void Replace(std::function<void(const std::string&)> opener) {
    Global<Replacement>().opener = std::move(opener);
}

}  // namespace gravlin::Browser
