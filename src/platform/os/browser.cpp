/*
 * Hands a web address to a replacement callback, a replacement command or xdg-open, in that order
 * of preference. Both replacements live in one global record that Open reads on each call. A
 * program that cannot be started fails Open itself; one that starts and then gives up shows only
 * later, through Opening::Failure.
 */
#include "platform/os/browser.h"

#include <fmt/core.h>

#include <system_error>

#include "platform/application.h"
#include "platform/core/global.h"
#include "platform/net/url.h"
#include "platform/os/child_process.h"

namespace gravlin::Browser {
namespace {

struct Replacement {
    std::function<void(const std::string&)> opener;
    std::vector<std::string> command;
};

}  // namespace

Opening::Opening(std::string opener, std::shared_future<int> openerExit)
    : opener(std::move(opener)), openerExit(std::move(openerExit)) {}

std::optional<std::string> Opening::Failure() const {
    // The zero wait makes this a poll that never blocks. An Opening made for a callback has no
    // future, so it reports no failure.
    if (!openerExit.valid() || openerExit.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    if (const int code = openerExit.get(); code != 0)
        return fmt::format("{} found no browser that would start (exit code {})", opener, code);
    return std::nullopt;
}

Result<Opening> Open(const std::string& url) {
    if (!Url::Parse(url)) return Failure{"not an http or https address"};
    const Replacement& replacement = Global<Replacement>();
    if (replacement.opener) {
        replacement.opener(url);
        return Opening{};
    }
    if (replacement.command.empty() && Application::Current().mode != EngineMode::Windowed)
        return Failure{"the game is not on a desktop"};
    // A copy, so that adding the address does not lengthen the stored command.
    std::vector<std::string> arguments =
        replacement.command.empty() ? std::vector<std::string>{"xdg-open"} : replacement.command;
    arguments.push_back(url);
    try {
        // A browser may print the addresses it visits, which must not end up in the game's log.
        return Opening{arguments.front(),
                       ChildProcess::LaunchWatched({.arguments = arguments, .outputFile = "/dev/null"})};
    } catch (const std::system_error& error) {
        return Failure{error.what()};
    }
}

void Replace(std::function<void(const std::string&)> opener) {
    Global<Replacement>().opener = std::move(opener);
}

void ReplaceOpener(std::vector<std::string> command) {
    Global<Replacement>().command = std::move(command);
}

}  // namespace gravlin::Browser
