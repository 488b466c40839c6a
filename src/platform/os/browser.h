#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/result.h"

namespace gravlin::Browser {

/// A browser asked to open an address. The desktop's opener may still give up a moment later, when it finds no browser
/// or the browser will not start.
class Opening {
public:
    Opening() = default;
    Opening(std::string opener, std::shared_future<int> openerExit);

    /// Why the browser did not start, once the opener has given up.
    std::optional<std::string> Failure() const;

private:
    std::string opener;
    std::shared_future<int> openerExit;
};

/// Opens an http or https address in the system browser, and refuses any other.
Result<Opening> Open(const std::string& url);

/// Puts `opener` in the system browser's place until the engine ends.
void Replace(std::function<void(const std::string& url)> opener);
/// Opens addresses with `command` followed by the address, in the desktop opener's place and with or without a
/// desktop, until the engine ends.
void ReplaceOpener(std::vector<std::string> command);

}  // namespace gravlin::Browser
